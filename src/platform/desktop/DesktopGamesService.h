#pragma once

#include "platform/native/GamesService.h"

#include <QObject>

namespace Platform {

/// Stands in for the platform's achievement service: asks on a sheet whether to sign in, and keeps what is reported.
class DesktopGamesService : public GamesService {
public:
    void Authenticate(Engine::Callback<bool> onSignedIn) override;
    void LoadAchievements(Engine::Callback<std::vector<ServiceAchievement>> onLoaded) override;
    void ReportProgress(const QString& achievementId, double percent, Engine::Callback<bool> onReported) override;
    void ShowAchievementsUI() override;

    /// What the service holds, in the order it was first reported.
    std::vector<ServiceAchievement> achievements;
    /// Tests set it for a service that refuses reports.
    bool reportsFail = false;

private:
    void Later(std::function<void()> answer);

    QObject m_owner;
};

} // namespace Platform
