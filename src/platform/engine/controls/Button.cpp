/*
 * Turns a left press into a click if the finger is still on the button when it lifts. The mouse
 * handlers keep the pressed state, and the release goes by that alone.
 */
#include "platform/engine/controls/Button.h"

#include "platform/engine/Shielded.h"

#include <utility>

namespace Engine {

Button::Button()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::SetInteractable(bool isInteractable)
{
    if (std::exchange(m_isInteractable, isInteractable) == isInteractable)
        return;
    // A press under way ends here, so its release makes no click.
    SetPressed(false);
    emit interactableChanged();
}

void Button::Click()
{
    emit clicked();
    OnClick.Raise();
}

void Button::mousePressEvent(QMouseEvent*)
{
    SetPressed(m_isInteractable);
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    SetPressed(m_isInteractable && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_isPressed)
        return;
    SetPressed(false);
    Shielded([this] { Click(); });
}

void Button::mouseUngrabEvent()
{
    // Another item took the grab, such as a list being dragged, so no click may follow.
    SetPressed(false);
}

void Button::SetPressed(bool isPressed)
{
    if (std::exchange(m_isPressed, isPressed) != isPressed)
        emit pressedChanged();
}

} // namespace Engine
