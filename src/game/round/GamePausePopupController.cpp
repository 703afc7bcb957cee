/*
 * Turns the popup's answers into a system permission request or a postponement. Accepting asks the
 * system, whose answer comes back through PermissionCallback; later and cancel both end in Close,
 * which stores the time and leaves the screen.
 */
#include "game/round/GamePausePopupController.h"

#include "game/round/GamePausePermissionManager.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Preferences.h"

namespace Vorlex {

using Permission = AndroidPermissions::Permission;

void GamePausePopupController::OnAcceptClicked()
{
    Engine::Shielded([&] {
        // The player may have granted it meanwhile in the system's settings.
        AndroidPermissions* permissions = AndroidPermissions::Instance();
        if (!permissions || AndroidPermissions::HasPermission(Permission::READ_PHONE_STATE))
            return;
        permissions->GrantPermission(Permission::READ_PHONE_STATE,
                                     {this, &GamePausePopupController::PermissionCallback});
    });
}

void GamePausePopupController::PermissionCallback(const AndroidPermissions::Granted& grantedDict)
{
    const bool canAsk = AndroidPermissions::CanShowAndroidPermissionDialog(Permission::READ_PHONE_STATE);
    // Written at every answer, so the flag follows the system: set once its dialog can no longer
    // be shown, which keeps ShouldShowPopup false, and cleared while it can.
    Platform::Preferences::Get().SetBool(kNeverAgainKey, !canAsk);
    // A permission missing from the answer counts as not granted.
    const auto granted = grantedDict.find(Permission::READ_PHONE_STATE);
    // Refused while the system may still ask, the popup stays for another try.
    if ((granted != grantedDict.end() && granted->second) || !canAsk)
        Framewell::NavigationManager::Instance()->Pop();
}

void GamePausePopupController::Close()
{
    GamePausePermissionManager::ShowPopupLaterClicked();
    Framewell::NavigationManager::Instance()->Pop();
}

} // namespace Vorlex
