/*
 * Passes the game server's achievement calls on to GameCenterFactory, and switches an item on or
 * off by whether Twitter sharing is available.
 */
#include "account/achievements/PlatformAchievementService.h"

#include "account/achievements/GooglePlayServices.h"
#include "framework/core/SocialManager.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

void PlatformAchievementService::AuthenticateGameCenter()
{
    GameCenterFactory::AuthenticateGameCenter();
}

void PlatformAchievementService::ReportAchievement(const Vantorra::Achievement& level)
{
    GameCenterFactory::ReportAchievement(level);
}

void TwitterActivator::OnEnable()
{
    // Without a SocialManager, sharing counts as unavailable.
    auto* social = Framewell::SocialManager::Instance();
    Engine::SetActive(Item(), social && social->IsTwitterAvailable());
}

} // namespace Vorlex
