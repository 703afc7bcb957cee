/*
 * Looks up the screen's view controller from the item and passes its events on to the controller's
 * virtual functions.
 */
#include "framework/navigation/ScreenController.h"

namespace Framewell {

VorlexViewController* ScreenController::View() const
{
    return Engine::GetComponentInParent<VorlexViewController>(Item());
}

void ScreenController::Awake()
{
    // Awake subscribes to it directly, so the item has to belong to a screen with a view
    // controller.
    VorlexViewController* view = View();
    view->OnWillShow.Subscribe(this, &ScreenController::OnWillShow);
    view->OnShown.Subscribe(this, &ScreenController::OnShown);
    view->OnWillHide.Subscribe(this, &ScreenController::OnWillHide);
    view->OnHidden.Subscribe(this, &ScreenController::OnHidden);
    view->OnBackPressed.Subscribe(this, &ScreenController::OnBackPressed);
}

} // namespace Framewell
