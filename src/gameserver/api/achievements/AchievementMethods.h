#pragma once

#include "gameserver/api/Methods.h"
#include "gameserver/model/achievements/Achievement.h"
#include "gameserver/model/achievements/AchievementInfo.h"

#include <QStringList>

#include <deque>

namespace Vantorra {

/// The achievements and the player's progress on them. Progress is made in memory, only completed levels are reported,
/// and the server's next list replaces everything.
class AchievementMethods : public Methods {
public:
    /// The levels of each kind, with the kinds in the order in which the list first names them.
    using LevelsByKind = std::vector<std::pair<GameAchievement, AchievementLevels>>;

    static void Init();
    static void InitOnLogin();

    // What is held for the player, until they log out.

    /// Null until there is one.
    [[nodiscard]] static std::shared_ptr<AchievementList> achievementList();
    [[nodiscard]] static const LevelsByKind& mapAchievement();
    /// The kinds that wait for their popup, oldest first.
    [[nodiscard]] static std::deque<AchievementLevels>& newlyCompletedAchievements();
    /// The percentage of all points that has been earned.
    [[nodiscard]] static int totalProgress();
    /// The finished games that the rules have seen.
    [[nodiscard]] static QStringList& completedGameIds();

    // The list.

    static void GetAchievementList(const RequestReceiver<AchievementList>& receiver);
    [[nodiscard]] static std::shared_ptr<AchievementList> GetAchievementListFromCache();
    static void MapSimilarAchivements(const AchievementList& list);
    static void RecalculateProgress();

    /// Never an empty list.
    [[nodiscard]] static std::optional<AchievementLevels> GetAchievementForKey(GameAchievement kind);
    [[nodiscard]] static const AchievementInfoData& achivementInfoData();
    [[nodiscard]] static AchievementInfo GetAchievementInfoForAchievement(GameAchievement kind);

    // The levels of one kind.

    [[nodiscard]] static bool AchivementCompleted(const AchievementLevels& levels);
    [[nodiscard]] static bool AchivementPartlyCompleted(const AchievementLevels& levels);
    /// The last level when all are completed; null when there are none.
    [[nodiscard]] static std::shared_ptr<Achievement> NextAchivementToUnlock(const AchievementLevels& levels);
    /// The completed levels ahead of the first that is not.
    [[nodiscard]] static int AmountOfUnlockedAchievements(const AchievementLevels& levels);

    // Progress.

    static void UpdateStepsForAchievement(qint64 steps, GameAchievement kind);
    static void UpdateCompleteLevelForAchievement(int level, GameAchievement kind);
    /// Follows every change to a level: recounts, and reports and queues the level when it is completed.
    static void CommitAchievement(const std::shared_ptr<Achievement>& level, const AchievementLevels& levels);
    static void ReportAchievementDone(const std::shared_ptr<Achievement>& level);
};

} // namespace Vantorra
