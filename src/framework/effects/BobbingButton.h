#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Moves the label and the picture of the button that it is declared in down while a finger holds the button.
class BobbingButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int bobAmount MEMBER m_bobAmount)

protected:
    void Start() override;

private:
    void Bob(bool isHeld);

    int m_bobAmount = 2;
    QPointer<QQuickItem> m_text;
    QPointer<QQuickItem> m_buttonImage;
};

} // namespace Framewell
