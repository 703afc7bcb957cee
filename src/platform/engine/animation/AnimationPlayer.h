#pragma once

#include "platform/engine/animation/Clip.h"
#include "platform/engine/scene/Behaviour.h"

namespace Engine {

/// Plays the clips declared in it, one at a time. It stops when its item becomes inactive.
class AnimationPlayer : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Engine::Clip> clips READ Clips)
    Q_PROPERTY(Engine::Clip* playOnEnable MEMBER m_playOnEnable)
    Q_CLASSINFO("DefaultProperty", "clips")

public:
    /// The clip of that name, or null.
    [[nodiscard]] Clip* Find(const QString& name) const;

    /// Replaces what is playing or queued, and shows the clip's first frame at once.
    void Play(Clip* clip, Seconds startTime = {});
    Q_INVOKABLE void Play(const QString& name);

    /// Plays the clip after the current one; with a fade, it blends in over that last stretch of the current one.
    void PlayQueued(Clip* clip, Seconds fade = {});

    /// Leaves the items as they are.
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return m_current != nullptr; }
    [[nodiscard]] bool IsPlaying(const Clip* clip) const { return clip && m_current == clip; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    [[nodiscard]] QQmlListProperty<Clip> Clips() { return {this, &m_clips}; }
    void BlendInQueued(Seconds remaining);

    QList<Clip*> m_clips;
    Clip* m_playOnEnable = nullptr;
    Clip* m_current = nullptr;
    Clip* m_queued = nullptr;
    Seconds m_fade{};
};

} // namespace Engine
