#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Role.h"

#include <QString>

#include <vector>

namespace Platform {

/// The platform's achievement service. Every operation with a callback answers later.
class GamesService : public Engine::Role<GamesService> {
public:
    struct ServiceAchievement {
        QString id;
        double percentCompleted = 0;
        [[nodiscard]] bool completed() const { return percentCompleted >= 100; }
    };

    virtual void Authenticate(Engine::Callback<bool> onSignedIn) = 0;
    virtual void LoadAchievements(Engine::Callback<std::vector<ServiceAchievement>> onLoaded) = 0;
    virtual void ReportProgress(const QString& achievementId, double percent, Engine::Callback<bool> onReported) = 0;
    /// The service's own screen of achievements.
    virtual void ShowAchievementsUI() = 0;
};

} // namespace Platform
