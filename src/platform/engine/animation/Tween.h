#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/time/Clock.h"

#include <QEasingCurve>

namespace Engine {

using Ease = QEasingCurve::Type;

enum class LoopType { Restart, Yoyo };

struct Timeline;

/// A value changing over time; Tweens.h makes them. A tween plays from the moment it is made, reads its start value
/// when its delay is over, goes on while its target is inactive and dies with it. The object is only a handle.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Reads the start value and returns the function that shows a progress from 0 to 1.
    using Begin = std::function<std::function<void(qreal)>()>;

    Tween() = default;
    Tween(const QObject* target, Seconds duration, Begin begin);

    /// Out-quad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(Seconds delay);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(Callback<> callback);

    /// Plays again from the beginning, delay included, with the start value it had.
    void Restart();

    /// Stops where it is, without its completion.
    void Kill();

    /// Jumps to the end, with its completion.
    void Complete();

    [[nodiscard]] bool IsPlaying() const;

    /// Kills every tween and sequence of this target.
    static void KillAll(const QObject* target);

    /// For RunFrame.
    static void AdvanceAll(Seconds elapsed);

private:
    friend class Sequence;

    std::shared_ptr<Timeline> m_timeline;
};

/// Tweens, pauses and calls laid out on one time line. A tween that is added plays only as part of it, so set its
/// delay and loops first.
class Sequence : public Tween {
public:
    explicit Sequence(const QObject* target);

    Sequence& Append(const Tween& tween);

    /// Starts together with the tween that was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(Seconds time, const Tween& tween);
    Sequence& AppendInterval(Seconds interval);
    Sequence& AppendCallback(Callback<> callback);

    [[nodiscard]] Seconds Duration() const;
};

} // namespace Engine
