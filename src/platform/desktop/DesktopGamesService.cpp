/*
 * Plays an achievement service whose whole state is the achievements list. Loads and reports are
 * answered through Later after a short delay, and the list is read or changed only when the answer
 * runs. Signing in waits for the user's choice on a sheet instead.
 */
#include "platform/desktop/DesktopGamesService.h"

#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/time/TimedCall.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr Seconds kAnswerDelay{0.2};

} // namespace

void DesktopGamesService::Later(std::function<void()> answer)
{
    TimedCall::After(kAnswerDelay, {&m_owner, std::move(answer)});
}

void DesktopGamesService::Authenticate(Callback<bool> onSignedIn)
{
    // The sheet offers one choice, so having a value at all means signing in, and having none
    // reports false.
    const auto answer = [onSignedIn](std::optional<int> choice) { onSignedIn(choice.has_value()); };
    SimulatedSheet::Show({.title = "Sign in to the games service", .body = {}, .choices = {"Sign in"}},
                         {&m_owner, answer});
}

void DesktopGamesService::LoadAchievements(Callback<std::vector<ServiceAchievement>> onLoaded)
{
    Later([this, onLoaded] { onLoaded(achievements); });
}

void DesktopGamesService::ReportProgress(const QString& achievementId, double percent, Callback<bool> onReported)
{
    Later([this, achievementId, percent, onReported] {
        if (reportsFail)
            return onReported(false);
        // Progress never falls: with 60 held, a report of 40 leaves 60 and one of 75 raises it to
        // 75. An id not held yet is added with the percentage given.
        const auto held = std::ranges::find(achievements, achievementId, &ServiceAchievement::id);
        if (held == achievements.end())
            achievements.push_back({achievementId, percent});
        else
            held->percentCompleted = std::max(held->percentCompleted, percent);
        onReported(true);
    });
}

void DesktopGamesService::ShowAchievementsUI()
{
    QStringList lines;
    for (const ServiceAchievement& achievement : achievements)
        lines.push_back(QString("%1  %2%").arg(achievement.id).arg(achievement.percentCompleted));
    SimulatedSheet::Show(
        {.title = "Achievements", .body = lines.isEmpty() ? "None reported yet." : lines.join('\n'), .cancel = "Close"},
        nullptr);
}

} // namespace Platform
