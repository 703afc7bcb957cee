#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace QorCenterTool {

/// A frames-per-second readout for a help-center scene, averaged over half a second.
class FpsDisplay : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textField MEMBER m_textField)

protected:
    void Start() override;
    void Update() override;

private:
    double m_updateInterval = 0.5;
    double m_accum = 0;
    int m_frames = 0;
    double m_timeleft = 0;
    double m_timeScale = 1;
    QQuickItem* m_textField = nullptr;
};

} // namespace QorCenterTool
