/*
 * Ties an offer screen's backdrop button to leaving that screen. The tap handler exists only from
 * OnShown on; ClosePopup drops the order and pops the screen, while OnWillHide closes the top
 * offer popup.
 */
#include "framework/offers/GradientBackground.h"

#include "framework/navigation/NavigationManager.h"
#include "framework/offers/ModalNavigationController.h"
#include "framework/offers/PurchaseQueue.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Transform.h"

namespace Framewell {

void GradientBGScript::Initialize()
{
    Engine::SetOffset(Item(), {0, 0});
}

void GradientBGScript::Dismiss()
{
    ModalNavigationController::Get().Pop();
}

void GradientBackgroundActivator::OnWillShow()
{
    // Removes the handler of the previous showing, so taps do nothing during the entry and
    // handlers do not pile up.
    m_gradient->button->OnClick.Clear();
    m_gradient->Initialize();
}

void GradientBackgroundActivator::OnShown()
{
    m_gradient->button->OnClick.Subscribe(this, &GradientBackgroundActivator::ClosePopup);
}

void GradientBackgroundActivator::ClosePopup()
{
    Engine::Shielded([&] {
        PurchaseQueue::DropLastOrder();
        NavigationManager::Instance()->Pop();
    });
}

} // namespace Framewell
