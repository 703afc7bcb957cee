#pragma once

#include "gameserver/model/achievements/Achievement.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/statistics/UserStatistic.h"

#include <QStringList>

#include <chrono>
#include <span>

namespace Vantorra {

/// Hands rounds, words, games and statistics to the achievement rules, and presents what they complete. Without a
/// player no rule runs.
class AchievementHelper {
public:
    static constexpr char kGameIdsKey[] = "achievement.game.gameIds";

    AchievementHelper() = delete;

    static void CheckAchivementsForRound(const GameRound& round);
    /// The moves as they were traced: decoded ones carry no words.
    static void CheckAchivementsForWord(std::span<const GameRoundMove> moves);
    /// A game counts once, and only when it is finished.
    static void CheckAchivementsForGame(const Game& game);
    static void CheckAchievementForFinishedGames(std::span<const std::shared_ptr<Game>> games);
    static void SyncAchivementsOnLogin(const UserStatistics& userStats);

    /// The totals and records of all languages together.
    [[nodiscard]] static UserStatistic GetUnifiedStatistic(const UserStatistics& userStats);

    /// Completes a level that has all its steps.
    static void CheckAchievementCompleted(Achievement& level);

    static void PersistCompletedGameIds(const QStringList& ids);
    /// Appends the stored ids to `AchievementMethods::completedGameIds`.
    static void GetPersistCompletedGameIds();

    /// Opens the popup of the kind that has waited longest, if any. Closing it opens the next.
    static void ShowAchievementDetailPopup(std::chrono::milliseconds delay = {});
    static void CloseAchievementDetailView();
};

} // namespace Vantorra
