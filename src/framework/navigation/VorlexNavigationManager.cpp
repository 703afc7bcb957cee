/*
 * Extends the screen stack with the header and the offer popups. A push updates the header from
 * the pushed screen, and a back key closes one layer at a time.
 */
#include "framework/navigation/VorlexNavigationManager.h"

#include "framework/navigation/VorlexViewController.h"
#include "framework/offers/ModalNavigationController.h"

namespace Framewell {

QString VorlexNavigationManager::GetStackOfViewControllersAsString() const
{
    QString path;
    for (const ViewController* screen : ViewControllerStack())
        path += '/' + screen->Item()->objectName();
    return path;
}

void VorlexNavigationManager::InvokePushOnViewController(ViewController* pushedViewController)
{
    NavigationManager::InvokePushOnViewController(pushedViewController);

    // Runs after the base push, so titles and buttons set during it are still picked up. A modal
    // screen leaves the header of the screen below.
    const auto* screen = qobject_cast<VorlexViewController*>(pushedViewController);
    Header* header = Header::Find();
    if (!header || !screen || screen->isModal)
        return;
    header->SetLocalizedTitle(screen->HeaderTitle);
    header->EnableButtons(screen->HeaderButtons);
}

void VorlexNavigationManager::HandleBackKey()
{
    // One press does one thing: a dismissed popup ends it here, then an offer popup is tried, and
    // the top screen comes last.
    if (DismissPopup())
        return;
    ModalNavigationController* offers = ModalNavigationController::Find();
    if (offers && offers->IsShowingPopup())
        offers->Pop();
    else
        SendBackToTop();
}

} // namespace Framewell
