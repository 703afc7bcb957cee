/*
 * Reports completed achievement levels to the device's games service, by two routes that name a
 * level differently: GooglePlayServices computes an issued id, GameCenter builds a key from the
 * achievement's name. Both end in Report, which sends full completion. The GameCenter route is a
 * chain of callbacks: authentication, then loading what the service holds, then reporting the
 * levels that the player has completed and the service has not. The loaded list is kept in per-run
 * state, while a successful sign-in on either route marks the service as active through
 * FilePersistantManager.
 */
#include "account/achievements/GooglePlayServices.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "platform/engine/PerRun.h"

namespace Vorlex {

using Framewell::Debug;
using Platform::GamesService;
using TessaroConnector::FilePersistantManager;
using Vantorra::Achievement;
using Vantorra::GameAchievement;

namespace {

constexpr double kCompleted = 100;

// A kind's place in the table decides its ids: its first index is the sum of the counts before it.
// Inserting, reordering or resizing an entry therefore shifts the ids of the kinds after it.
struct IdRange {
    GameAchievement kind;
    int count;
};

/// The kinds with their number of ids, in the order of the ids that the games service issued for the app.
constexpr IdRange kIdRanges[] = {
    {GameAchievement::ULTIMATE, 1},     {GameAchievement::FANTASTICFOUR, 1}, {GameAchievement::SPEEDSTER, 3},
    {GameAchievement::GLOBETROTTER, 1}, {GameAchievement::CHALLENGE, 1},     {GameAchievement::BOOKWORM, 1},
    {GameAchievement::DABOMB, 3},       {GameAchievement::NOLIMIT, 5},       {GameAchievement::TOPNOTCH, 1},
    {GameAchievement::LEMON, 1},        {GameAchievement::TIE, 1},           {GameAchievement::JUGGERNAUT, 1},
    {GameAchievement::CLOSECALL, 1},    {GameAchievement::HOOKED, 5},        {GameAchievement::CHECKMATE, 5},
    {GameAchievement::NOTNOW, 1},       {GameAchievement::UNDERDOG, 1},      {GameAchievement::DICTIONARY, 5},
    {GameAchievement::FRIENDLY, 1},     {GameAchievement::NOOB, 1},          {GameAchievement::ONFIRE, 5},
    {GameAchievement::DISTANCE, 5},     {GameAchievement::SWEETSIXTEEN, 1},
};

/// The app's registration with the games service.
QString IssuedId(int index)
{
    // The index is padded with zeros to four digits, so 7 ends the id in 0007.
    return QString("CgkIv0r1ExEAIQ%1").arg(index, 4, 10, QChar('0'));
}

struct GameCenterState {
    // None until the service has answered with at least one achievement;
    // SyncGameCenterAchievements reports nothing before that.
    std::optional<std::vector<GamesService::ServiceAchievement>> loaded;
};

Engine::PerRun<GameCenterState> s_gameCenter;

GamesService* Service()
{
    return GamesService::Find();
}

void Report(const QString& id)
{
    if (!Service())
        return;
    // The answer is only logged. A failed report is not repeated here, but a later sync can send
    // the level again.
    Service()->ReportProgress(id, kCompleted, Engine::Callback<bool>::Unowned([](bool reported) {
                                  Debug::Log(reported ? "Successfully reported achievement progress"
                                                      : "Failed to report achievement");
                              }));
}

template <class Each>
void ForEachLevel(Each each)
{
    const auto list = Vantorra::AchievementMethods::achievementList();
    if (!list)
        return;
    for (const auto& level : list->achievement)
        each(*level);
}

} // namespace

// Adds up the counts of the kinds before the wanted one, then adds the level, which counts from 1.
// SPEEDSTER level 2 has 1 + 1 ids before it, so its index is 2 + 2 - 1 = 3. A level outside the
// range, such as 0 or 9, gets the kind's last id, here index 4. A kind that is not in the table
// gives an empty string.
QString GooglePlayServices::GetAchievementKey(const Achievement& achievement)
{
    int first = 0;
    for (const IdRange& range : kIdRanges) {
        if (range.kind == achievement.achievement) {
            const int level =
                achievement.level >= 1 && achievement.level < range.count ? achievement.level : range.count;
            return IssuedId(first + level - 1);
        }
        first += range.count;
    }
    return {};
}

void GooglePlayServices::ProcessAuthentication(bool success)
{
    Debug::Log("ProcessAuthentication");
    if (!success) {
        Debug::Log("Failed to authenticate");
        return;
    }
    Debug::Log("Authenticated, checking achievements");
    FilePersistantManager::SetGameCenterActive();
    SyncAllGameCenterAchievements();
}

void GooglePlayServices::SyncAllGameCenterAchievements()
{
    ForEachLevel([](const Achievement& level) {
        // This route does not ask what the service already holds, so each sync reports every
        // completed level again.
        if (level.userAchievement.completed)
            ReportAchievement(level);
    });
}

void GooglePlayServices::ReportAchievement(const Achievement& achievement)
{
    Report(GetAchievementKey(achievement));
}

void GameCenterFactory::ShowAchievements()
{
    if (FilePersistantManager::IsGameCenterActive() && Service())
        Service()->ShowAchievementsUI();
    else
        AuthenticateGameCenter();
}

QString GameCenter::GetGameCenterKeyForAchievement(const Achievement& achievement)
{
    const QString name = achievement.name().toUpper();
    // Two kinds carry no number at level 1, while the others do: a name of "Hooked" gives HOOKED.1
    // at level 1, but DABOMB and SPEEDSTER get a suffix only from level 2 on.
    const bool isBare = achievement.level == 1
        && (achievement.achievement == GameAchievement::DABOMB
            || achievement.achievement == GameAchievement::SPEEDSTER);
    return isBare ? name : name + '.' + QString::number(achievement.level);
}

void GameCenter::AuthenticateGameCenter()
{
    if (Service())
        Service()->Authenticate(Engine::Callback<bool>::Unowned(&GameCenter::ProcessAuthentication));
}

void GameCenter::ProcessAuthentication(bool success)
{
    if (!success) {
        Debug::Log("Failed to authenticate");
        return;
    }
    Debug::Log("Authenticated, checking achievements");
    FilePersistantManager::SetGameCenterActive();
    // The sync has to wait for this answer, because it compares the player's levels with the
    // loaded list.
    Service()->LoadAchievements(Engine::Callback<std::vector<GamesService::ServiceAchievement>>::Unowned(
        &GameCenter::ProcessLoadedAchievements));
}

void GameCenter::ProcessLoadedAchievements(const std::vector<GamesService::ServiceAchievement>& achievements)
{
    // An empty answer counts as an error: the list loaded before, if there is one, stays in place
    // and no sync follows.
    if (achievements.empty()) {
        Debug::Log("Error: no achievements found");
        return;
    }
    Debug::Log(QString("Got %1 achievements").arg(achievements.size()));
    s_gameCenter->loaded = achievements;
    SyncAllGameCenterAchievements();
}

void GameCenter::SyncAllGameCenterAchievements()
{
    ForEachLevel(&GameCenter::SyncGameCenterAchievements);
}

void GameCenter::SyncGameCenterAchievements(const Achievement& achievement)
{
    const auto& loaded = s_gameCenter->loaded;
    if (!FilePersistantManager::IsGameCenterActive() || !loaded || !achievement.userAchievement.completed)
        return;
    const auto held =
        std::ranges::find(*loaded, GetGameCenterKeyForAchievement(achievement), &GamesService::ServiceAchievement::id);
    // A key that the service does not know is passed over, and so is one that it already holds as
    // completed.
    if (held != loaded->end() && !held->completed())
        ReportAchievement(achievement);
}

void GameCenter::ReportAchievement(const Achievement& achievement)
{
    Report(GetGameCenterKeyForAchievement(achievement));
}

} // namespace Vorlex
