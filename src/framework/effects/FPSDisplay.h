#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Shows the measured frame rate on a label twice a second.
class FPSDisplay : public Engine::Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(FPSDisplayBase)
    Q_PROPERTY(Engine::Label* text MEMBER m_text)
    Q_PROPERTY(qreal updateInterval MEMBER m_updateInterval)

protected:
    void Start() override;
    void Update() override;

    Engine::Label* m_text = nullptr;

private:
    qreal m_updateInterval = 0.5;
    qreal m_accum = 0;
    int m_frames = 0;
    Engine::Seconds m_timeleft{};
};

} // namespace Vorlex

namespace Framewell {

/// The frame rate display for the label that it is declared in.
class FPSDisplay : public Vorlex::FPSDisplay {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

} // namespace Framewell
