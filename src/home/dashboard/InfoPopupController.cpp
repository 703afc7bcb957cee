/*
 * Places an explanation bubble beside the point it explains. Open stores the text and the position
 * before it pushes the screen, because OnWillShow lays out the pointer and bubble from that stored
 * position.
 */
#include "home/dashboard/InfoPopupController.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Transform.h"

namespace Vorlex {

using namespace Engine;

namespace {

/// Within this distance of the screen's centre the bubble is centred on its pointer.
constexpr qreal kCentreReach = 100;

} // namespace

void InfoPopupController::Open(const QString& descriptionText, QPointF pointingPosition)
{
    Get().SetUpView(descriptionText, pointingPosition);
    Get().PushScreen();
}

void InfoPopupController::SetUpView(const QString& descriptionText, QPointF pointingPosition)
{
    m_pointingPosition = pointingPosition;
    Framewell::EmojiTextExtension::DoEmojiText(m_description, descriptionText);
}

void InfoPopupController::OnWillShow()
{
    SetWorldPosition(m_pointerCenter, m_pointingPosition);
    // The bubble's position is relative to its pointer. With a width of 400, a pointer 150 left of
    // the centre gives a left edge of -34, one 150 right gives 34 - 400 = -366, and one within 100
    // gives -200.
    const qreal fromCentre = m_pointingPosition.x() - WorldPosition(Item()).x();
    qreal left = -m_bubble->width() / 2;
    if (fromCentre < -kCentreReach)
        left = -paddingSide;
    else if (fromCentre > kCentreReach)
        left = paddingSide - m_bubble->width();
    m_bubble->setPosition({left, paddingTop});
}

void InfoPopupButton::Start()
{
    auto* button = GetComponent<Button>(Item());
    if (!button) {
        button = new Button;
        // The first parent owns the button, the second places it in the visual tree; it needs both
        // to be freed with the item and to be drawn in it.
        button->setParent(Item());
        button->setParentItem(Item());
        button->setSize(Item()->size());
    }
    button->OnClick.Subscribe(this, &InfoPopupButton::ButtonPressed);
}

void InfoPopupButton::ButtonPressed()
{
    InfoPopupController::Open(Framewell::Localize(m_message), WorldPosition(Item()));
}

} // namespace Vorlex
