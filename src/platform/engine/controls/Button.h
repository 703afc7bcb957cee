#pragma once

#include "platform/engine/Event.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// An area that can be tapped, without a look of its own. A drag hands the finger over to the list around it.
class Button : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tappable)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    Button();

    [[nodiscard]] bool IsInteractable() const { return m_isInteractable; }

    /// A button that is not interactable still keeps taps from what lies beneath it.
    void SetInteractable(bool isInteractable);

    /// Whether a finger that came down on the button is over it now.
    [[nodiscard]] bool IsPressed() const { return m_isPressed; }

    /// For code; layouts bind `onClicked`, which comes first.
    Event<> OnClick;

signals:
    void clicked();
    void interactableChanged();
    void pressedChanged();

protected:
    virtual void Click();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void SetPressed(bool isPressed);

    bool m_isInteractable = true;
    bool m_isPressed = false;
};

} // namespace Engine
