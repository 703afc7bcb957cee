#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// An animation that plays by itself, either once or each time its item is shown.
class AutoStartAnimation : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only a base")
    Q_PROPERTY(bool autoStart MEMBER m_autoStart)
    Q_PROPERTY(AnimateOn startOn MEMBER m_startOn)

public:
    enum class AnimateOn { Start, OnEnable };
    Q_ENUM(AnimateOn)

    Q_INVOKABLE virtual void Play() = 0;

protected:
    void OnEnable() override { PlayIfSetTo(AnimateOn::OnEnable); }
    void Start() override { PlayIfSetTo(AnimateOn::Start); }

private:
    void PlayIfSetTo(AnimateOn moment)
    {
        if (m_autoStart && m_startOn == moment)
            Play();
    }

    bool m_autoStart = true;
    AnimateOn m_startOn = AnimateOn::Start;
};

} // namespace Framewell
