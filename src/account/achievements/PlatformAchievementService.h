#pragma once

#include "gameserver/api/achievements/AchievementRoles.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Joins the game server's achievements to the platform's achievement service.
class PlatformAchievementService : public Engine::Behaviour, public Vantorra::AchievementService {
    Q_OBJECT
    QML_ELEMENT

public:
    void AuthenticateGameCenter() override;
    void ReportAchievement(const Vantorra::Achievement& level) override;
};

/// Shows its item only on a device that can share to Twitter.
class TwitterActivator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};

} // namespace Vorlex
