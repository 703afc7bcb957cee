#pragma once

#include "gameserver/model/achievements/Achievement.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Role.h"

#include <chrono>

namespace Vantorra {

/// The view that presents a newly completed achievement.
class AchievementPopup : public Engine::Role<AchievementPopup> {
public:
    virtual void Open(const AchievementLevels& levels, Engine::Callback<> onClose, std::chrono::milliseconds delay) = 0;
};

/// The platform's own achievement service.
class AchievementService : public Engine::Role<AchievementService> {
public:
    virtual void AuthenticateGameCenter() = 0;
    /// The level has been completed.
    virtual void ReportAchievement(const Achievement& level) = 0;
};

} // namespace Vantorra
