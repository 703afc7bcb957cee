/*
 * Holds the player's achievement list, indexes it by kind and carries each change of a level
 * through to its consequences. A list comes from the cache or the server and passes through Hold,
 * which rebuilds the index and the percentage. Progress then alters the shared level objects in
 * place and calls CommitAchievement, which recounts and, for a completed level, sends the report,
 * queues the popup and tells the platform's achievement service. At login the statistics are
 * fetched first, then the list, and only then are the two brought together.
 */
#include "gameserver/api/achievements/AchievementMethods.h"

#include "connector/environment/FilePersistantManager.h"
#include "connector/json/Json.h"
#include "framework/core/Numbers.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/Progress.h"
#include "gameserver/api/achievements/AchievementRequests.h"
#include "gameserver/api/achievements/AchievementRoles.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/model/MemberListSerializer.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cmath>

namespace Vantorra {

using namespace TessaroConnector;

namespace {

using AchievementListCacheSerializer = MemberListSerializer<AchievementList, Achievement>;
using LevelsOfKind = AchievementMethods::LevelsByKind::value_type;

constexpr float kPercent = 100;

// The list, the index and the popup queue point to the same Achievement objects, so progress made
// through one shows in the others.
struct PlayerAchievements {
    std::shared_ptr<AchievementList> list;
    AchievementMethods::LevelsByKind byKind;
    std::deque<AchievementLevels> newlyCompleted;
    int totalProgress = 0;
    QStringList completedGameIds;
};

// Without the resource the info is empty, and lookups by kind then give a default entry.
AchievementInfoData LoadInfoData()
{
    const auto json = Engine::Resources::Get().Load(AchievementInfoData::kResourceName);
    return json ? FromJson<AchievementInfoData>(json->toStdString()) : AchievementInfoData();
}

struct AchievementAssets {
    AchievementInfoData infoData = LoadInfoData();
};

PlayerAchievements& Held()
{
    return Methods::PlayerState<PlayerAchievements>();
}

// The list must be in place before the recount, which reads it back through achievementList.
void Hold(const std::shared_ptr<AchievementList>& list)
{
    AchievementMethods::MapSimilarAchivements(*list);
    Held().list = list;
    AchievementMethods::RecalculateProgress();
}

void SignInToService()
{
    auto* service = AchievementService::Find();
    if (service && FilePersistantManager::IsGameCenterActive())
        service->AuthenticateGameCenter();
}

// A kind waits at most once. If its second level is completed while the first still waits, the
// queued entry serves for both, since it shares the level objects.
void QueuePopup(const AchievementLevels& levels)
{
    auto& queue = Held().newlyCompleted;
    const auto isSameKind = [&](const AchievementLevels& queued) {
        return !queued.empty() && queued.front()->name() == levels.front()->name();
    };
    // The test for empty levels must come first: the search calls front on them.
    if (!levels.empty() && std::ranges::none_of(queue, isSameKind))
        queue.push_back(levels);
}

// Gives the end when all levels are completed, and also for an empty list.
AchievementLevels::const_iterator FirstOpen(const AchievementLevels& levels)
{
    return std::ranges::find_if_not(levels, &Achievement::IsCompleted);
}

} // namespace

void AchievementMethods::Init()
{
    // Registered ahead of the cache lookup below, which reads an AchievementList.
    Cache().RegisterCacheSerializer<AchievementList>(std::make_unique<AchievementListCacheSerializer>(
        &AchievementList::achievement, "achievementCacheKeys", "An achievement with id %1 was not found in the cache"));
    AchievementHelper::GetPersistCompletedGameIds();
    // A cached list is used without asking the server. Otherwise the sign-in waits for the
    // server's answer, whether that is a list or a failure.
    if (const auto cached = GetAchievementListFromCache())
        Hold(cached);
    else
        GetAchievementList(RequestReceiver<AchievementList>::Unowned(&SignInToService));
}

void AchievementMethods::InitOnLogin()
{
    // Neither failure ends the chain.
    const auto onStatistics = [](const std::shared_ptr<UserStatistics>& statistics, const ErrorPtr&) {
        // Asked for only after the statistics have answered, and synced only after the list has: a
        // sync before that would change levels that the new list then replaces. The capture keeps
        // the statistics alive until then.
        GetAchievementList(RequestReceiver<AchievementList>::Unowned([statistics] {
            if (statistics)
                AchievementHelper::SyncAchivementsOnLogin(*statistics);
            SignInToService();
        }));
    };
    StatisticMethods::GetAllPlayerStats(RequestReceiver<UserStatistics>::Unowned(onStatistics));
}

std::shared_ptr<AchievementList> AchievementMethods::achievementList()
{
    return Held().list;
}

const AchievementMethods::LevelsByKind& AchievementMethods::mapAchievement()
{
    return Held().byKind;
}

std::deque<AchievementLevels>& AchievementMethods::newlyCompletedAchievements()
{
    return Held().newlyCompleted;
}

int AchievementMethods::totalProgress()
{
    return Held().totalProgress;
}

QStringList& AchievementMethods::completedGameIds()
{
    return Held().completedGameIds;
}

void AchievementMethods::GetAchievementList(const RequestReceiver<AchievementList>& receiver)
{
    const auto take = [receiver](const std::shared_ptr<AchievementList>& list) {
        // An answer without the member becomes an error before Hold is reached, so the list held
        // so far stays in use.
        if (!list->achievement.IsPresent()) {
            receiver(nullptr, ConnectorError::AnswerLacks("achievements"));
            return;
        }
        // Held before the receiver runs, so that a receiver which syncs already finds the new
        // levels.
        Hold(list);
        Cache().DoCache(list);
        receiver(list, nullptr);
    };
    Send(RequestListAchievements(), take, receiver);
}

std::shared_ptr<AchievementList> AchievementMethods::GetAchievementListFromCache()
{
    return Cache().GetCacheEntry<AchievementList>(AchievementList::kCacheIdentifier);
}

void AchievementMethods::MapSimilarAchivements(const AchievementList& list)
{
    LevelsByKind& byKind = Held().byKind;
    byKind.clear();
    for (const auto& level : list.achievement) {
        // A kind without a name is left out of the index, so no rule can move it, yet its points
        // still count in RecalculateProgress.
        if (!NameOf(level->achievement))
            continue;
        const auto known = std::ranges::find(byKind, level->achievement, &LevelsOfKind::first);
        if (known == byKind.end())
            byKind.emplace_back(level->achievement, AchievementLevels{level});
        else
            known->second.push_back(level);
    }
}

// Levels worth 10, 20 and 50 points with the first two completed give 30 of 80, or 37.5, which
// becomes 38. A list without points, or no list, gives 0 instead of a division by zero.
void AchievementMethods::RecalculateProgress()
{
    qint64 all = 0;
    qint64 done = 0;
    if (const auto list = achievementList()) {
        for (const auto& level : list->achievement) {
            all += level->pointValue;
            done += level->IsCompleted() ? level->pointValue : 0;
        }
    }
    // An exact half goes to the even neighbour.
    Held().totalProgress = all == 0
        ? 0
        : Framewell::Numbers::ClampedTo<int>(std::lrint(static_cast<float>(done) / static_cast<float>(all) * kPercent));
}

// The caller gets its own copy of the list, with the level objects shared.
std::optional<AchievementLevels> AchievementMethods::GetAchievementForKey(GameAchievement kind)
{
    const LevelsByKind& byKind = mapAchievement();
    const auto found = std::ranges::find(byKind, kind, &LevelsOfKind::first);
    return found == byKind.end() ? std::nullopt : std::optional(found->second);
}

const AchievementInfoData& AchievementMethods::achivementInfoData()
{
    return State<AchievementAssets>().infoData;
}

AchievementInfo AchievementMethods::GetAchievementInfoForAchievement(GameAchievement kind)
{
    const auto& infos = achivementInfoData().achievementInfo;
    const auto found = std::ranges::find(infos, kind, &AchievementInfo::achivement);
    return found == infos.end() ? AchievementInfo() : *found;
}

// An empty list counts as completed, because its end is also its beginning.
bool AchievementMethods::AchivementCompleted(const AchievementLevels& levels)
{
    return FirstOpen(levels) == levels.end();
}

bool AchievementMethods::AchivementPartlyCompleted(const AchievementLevels& levels)
{
    return std::ranges::any_of(levels, &Achievement::IsCompleted);
}

std::shared_ptr<Achievement> AchievementMethods::NextAchivementToUnlock(const AchievementLevels& levels)
{
    if (levels.empty())
        return nullptr;
    const auto open = FirstOpen(levels);
    return open == levels.end() ? levels.back() : *open;
}

// Stops at the first gap: with levels 1 and 3 completed and 2 open, the answer is 1.
int AchievementMethods::AmountOfUnlockedAchievements(const AchievementLevels& levels)
{
    return static_cast<int>(FirstOpen(levels) - levels.begin());
}

// Each open level gets the full number of steps; they are not divided among the levels. With
// levels of 5 and 10 steps that both stand at 4, one step brings both to 5 and completes the first
// alone.
void AchievementMethods::UpdateStepsForAchievement(qint64 steps, GameAchievement kind)
{
    Progress::AdvanceOpenLevels(kind, [steps](Achievement& level) {
        level.userAchievement.stepsComplete =
            Framewell::Numbers::SaturatingSum(level.userAchievement.stepsComplete, steps);
        AchievementHelper::CheckAchievementCompleted(level);
        return true;
    });
}

// A number that no open level has changes nothing, so a speed goal reached again is not reported
// again.
void AchievementMethods::UpdateCompleteLevelForAchievement(int level, GameAchievement kind)
{
    Progress::AdvanceOpenLevels(kind, [level](Achievement& each) {
        if (each.level != level)
            return false;
        each.userAchievement.stepsComplete =
            Framewell::Numbers::SaturatingSum(each.userAchievement.stepsComplete, each.steps);
        // Set directly, so completion does not depend on the step count here.
        each.userAchievement.completed = true;
        return true;
    });
}

void AchievementMethods::CommitAchievement(const std::shared_ptr<Achievement>& level, const AchievementLevels& levels)
{
    RecalculateProgress();
    // Steps on an open level end here and stay in memory. As AdvanceOpenLevels passes over
    // completed levels, a level gets beyond this point through it only on the change that
    // completes it.
    if (!level->IsCompleted())
        return;
    ReportAchievementDone(level);
    QueuePopup(levels);
    if (auto* service = AchievementService::Find())
        service->ReportAchievement(*level);
}

// Queued without a receiver, so nothing here reacts to the answer or to a failure.
void AchievementMethods::ReportAchievementDone(const std::shared_ptr<Achievement>& level)
{
    RequestReportAchievement request;
    request.achievement = level;
    QueueExecutor().QueueRequest(std::move(request));
}

} // namespace Vantorra
