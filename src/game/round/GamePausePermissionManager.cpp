/*
 * Decides from stored preferences, the player's level and the rounds played whether the permission
 * popup opens. TryShowGamePausePopup tests the time since the last postponement, then
 * ShouldShowPopup; ShowPopup opens it without either test. ShowPopupLaterClicked stores the moment
 * from which that time is counted.
 */
#include "game/round/GamePausePermissionManager.h"

#include "account/permissions/AndroidPermissions.h"
#include "framework/core/Numbers.h"
#include "game/round/GameController.h"
#include "game/round/GamePausePopupController.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/native/Preferences.h"

namespace Vorlex {

using Platform::Preferences;

namespace {

constexpr auto kLaterKey = "showGamePausePopupLater";
constexpr auto kRoundsSetting = "unityPermissionPopupRoundsPlayed";
constexpr int kDefaultRounds = 3;
constexpr int kLeastLevel = 3;
constexpr qint64 kHoldBack = 604800001; // a week and a millisecond

} // namespace

bool GamePausePermissionManager::TryShowGamePausePopup(bool afterAppIsSuspended)
{
    // Three days after a postponement the difference is 259200000, below kHoldBack, and the popup
    // waits. Saturating keeps an extreme stored time from overflowing.
    const qint64 sinceLater = Framewell::Numbers::SaturatingDifference(
        Vantorra::CommonHelper::GetCurrentUnixTimeInMilliSeconds(), Preferences::Get().GetLong(kLaterKey));
    // A later time in the future (the clock was set back) holds the popup back too.
    if (!afterAppIsSuspended && sinceLater < kHoldBack)
        return false;
    if (!ShouldShowPopup())
        return false;
    GamePausePopupController::Open();
    return true;
}

bool GamePausePermissionManager::ShouldShowPopup()
{
    if (Preferences::Get().GetBool(GamePausePopupController::kNeverAgainKey)
        || AndroidPermissions::HasPermission(AndroidPermissions::Permission::READ_PHONE_STATE))
        return false;
    const auto player = Vantorra::UserMethods::Player();
    // Without a player or progress the level counts as 0, which is too low for the popup.
    const int level = player && player->userProgress ? player->userProgress->userExperienceLevel : 0;
    if (level < kLeastLevel)
        return false;
    // The key contains the app's version code, so a new version counts its rounds afresh before
    // the popup can appear.
    return Preferences::Get().GetInt(GameController::RoundCountKey())
        >= Vantorra::CommonMethods::GetSettingProperty(kRoundsSetting, kDefaultRounds);
}

void GamePausePermissionManager::ShowPopupLaterClicked()
{
    Preferences::Get().SetLong(kLaterKey, Vantorra::CommonHelper::GetCurrentUnixTimeInMilliSeconds());
}

void GamePausePermissionManager::ShowPopup()
{
    GamePausePopupController::Open();
}

} // namespace Vorlex
