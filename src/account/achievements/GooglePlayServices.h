#pragma once

#include "gameserver/model/achievements/Achievement.h"
#include "platform/native/GamesService.h"

#include <optional>

namespace Vorlex {

/// The app's completed achievement levels, mirrored into Google Play Games.
class GooglePlayServices {
public:
    /// Does nothing: the app starts no sign-in of its own.
    static void AuthenticateGameCenter() { }
    /// Where a sign-in would report its result.
    static void ProcessAuthentication(bool success);
    static void SyncAllGameCenterAchievements();
    static void ReportAchievement(const Vantorra::Achievement& achievement);
    [[nodiscard]] static QString GetAchievementKey(const Vantorra::Achievement& achievement);
};

/// The branch for the other mobile platform's achievement service, which checks what the service holds first.
class GameCenter {
public:
    static void AuthenticateGameCenter();
    static void ProcessAuthentication(bool success);
    static void ProcessLoadedAchievements(const std::vector<Platform::GamesService::ServiceAchievement>& achievements);
    static void SyncAllGameCenterAchievements();
    static void SyncGameCenterAchievements(const Vantorra::Achievement& achievement);
    static void ReportAchievement(const Vantorra::Achievement& achievement);
    [[nodiscard]] static QString GetGameCenterKeyForAchievement(const Vantorra::Achievement& achievement);
};

/// The front that the rest of the app calls; on Android it is Google Play Games.
class GameCenterFactory {
public:
    static void AuthenticateGameCenter() { GooglePlayServices::AuthenticateGameCenter(); }
    static void ReportAchievement(const Vantorra::Achievement& achievement)
    {
        GooglePlayServices::ReportAchievement(achievement);
    }
    /// The service's own screen when the player has signed in to it, else a sign-in.
    static void ShowAchievements();
};

} // namespace Vorlex
