#pragma once

#include "platform/engine/animation/Tween.h"

#include <optional>
#include <vector>

namespace Engine {

/// The state behind a Tween or a Sequence.
struct Timeline {
    struct Part {
        Seconds start;
        std::shared_ptr<Timeline> timeline;
    };

    /// The delay and all the loops; infinite for a timeline that loops for ever.
    [[nodiscard]] Seconds TotalDuration() const;

    /// Shows the state at `time`, forwards or backwards from where it is, and completes on reaching the end.
    void Seek(Seconds time);

    QPointer<const QObject> target;
    Seconds duration{};
    Seconds delay{};
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    QEasingCurve ease{Ease::OutQuad};
    Callback<> onComplete;

    Tween::Begin begin;
    std::vector<Part> parts;
    Seconds lastAppendTime{};

    Seconds elapsed{};
    bool isPlaying = false;
    bool isKilled = false;

private:
    void ShowLoop(int loop, Seconds timeInLoop);
    void Show(Seconds time);
    void Rewind();

    std::function<void(qreal)> m_show;
    std::optional<Seconds> m_shownTime; ///< Within the loop; none before the start.
    int m_loop = 0;
    bool m_isComplete = false;
};

} // namespace Engine
