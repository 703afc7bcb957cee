/*
 * Moves the selection between two tabs by swapping their heights and `selected` flags. Awake
 * records both heights from the initial layout, and all later changes aim at those two values. A
 * click animates first and then raises its event; ResetButtons applies the same state at once and
 * raises nothing.
 */
#include "home/header/TopBarButtonsController.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"

namespace Vorlex {

using namespace Engine;
using Framewell::LocalizationManager;

namespace {
constexpr Seconds kSwitchDuration{0.2};
}

void TopBarButtonsController::Awake()
{
    // Must run while the left tab still has its selected height. With 80 and 60 recorded, a click
    // on the right tab takes it to 80 and the left one to 60.
    m_selectedHeight = m_leftButton->height();
    m_unselectedHeight = m_rightButton->height();
}

void TopBarButtonsController::LabelsTopButtons(const QString& leftButton, const QString& rightButton)
{
    m_leftButtonText->SetText(LocalizationManager::ToUpper(LocalizationManager::Localize(leftButton)));
    m_rightButtonText->SetText(LocalizationManager::ToUpper(LocalizationManager::Localize(rightButton)));
}

void TopBarButtonsController::ResetButtons()
{
    // Comes before the heights are set, since it stops the running tweens that would otherwise
    // overwrite them.
    SetButtonAppearance(m_leftButton, m_rightButton);
    m_leftButton->setHeight(m_selectedHeight);
    m_rightButton->setHeight(m_unselectedHeight);
}

void TopBarButtonsController::LeftClicked()
{
    Engine::Shielded([&] {
        Animate(m_leftButton, m_rightButton);
        onLeftClicked.Raise();
    });
}

void TopBarButtonsController::RightClicked()
{
    Engine::Shielded([&] {
        Animate(m_rightButton, m_leftButton);
        onRightClicked.Raise();
    });
}

void TopBarButtonsController::SetButtonAppearance(QQuickItem* selected, QQuickItem* unselected)
{
    Tween::KillAll(this);
    selected->setProperty("selected", true);
    unselected->setProperty("selected", false);
}

void TopBarButtonsController::Animate(QQuickItem* selected, QQuickItem* unselected)
{
    SetButtonAppearance(selected, unselected);
    const auto grow = [this](QQuickItem* tab, qreal height) {
        // Starts from the present height, so a click in the middle of a switch continues from
        // there without a jump.
        Tweens::Value(this, tab->height(), height, kSwitchDuration, [tab](qreal value) { tab->setHeight(value); });
    };
    grow(selected, m_selectedHeight);
    grow(unselected, m_unselectedHeight);
}

} // namespace Vorlex
