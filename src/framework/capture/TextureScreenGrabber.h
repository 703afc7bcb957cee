#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QImage>

namespace Framewell {

/// Captures one frame of the game as a picture of the device's screen size.
class TextureScreenGrabber : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The capture is made when the running or coming frame has done its updates.
    void StartGrabScreen();
    [[nodiscard]] bool IsDoneGrabbingFrame() const { return m_doneGrabbing; }

    /// Null until the first capture.
    [[nodiscard]] const QImage& RenderTexture() const { return m_renderTexture; }

    bool m_grabFrame = false;

protected:
    Turn GetTurn() const override { return Turn::Late; }
    void LateUpdate() override;

private:
    QImage m_renderTexture;
    bool m_doneGrabbing = false;
};

} // namespace Framewell
