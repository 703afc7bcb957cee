/*
 * Routes rounds, words, finished games and login statistics to the achievement rules, and shows
 * the completed levels one by one. The checks do nothing without a signed-in player. Finished
 * games are counted once each, by a list of ids held in memory and written to the preferences. The
 * popups form a chain, in which closing one opens the next in the queue.
 */
#include "gameserver/achievements/AchievementHelper.h"

#include "framework/core/Numbers.h"
#include "gameserver/achievements/GameRules.h"
#include "gameserver/achievements/PreferenceArrays.h"
#include "gameserver/achievements/RoundRules.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/achievements/AchievementRoles.h"
#include "gameserver/api/users/UserMethods.h"

namespace Vantorra {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenPopups{100};

} // namespace

void AchievementHelper::CheckAchivementsForRound(const GameRound& round)
{
    if (!UserMethods::Player())
        return;
    Bookworm::Update(round);
    TopNotch::Update(round);
    NoLimit::Update(round);
    DaBomb::Update(round);
    FantasticFour::Update(round);
    Distance::Update(round);
}

void AchievementHelper::CheckAchivementsForWord(std::span<const GameRoundMove> moves)
{
    if (UserMethods::Player())
        Dictionary::Update(moves);
}

void AchievementHelper::CheckAchivementsForGame(const Game& game)
{
    QStringList& seen = AchievementMethods::completedGameIds();
    const QString id = QString::number(game.id);
    // An unfinished game, or one seen with nobody signed in, is not marked, so a later call can
    // still count it.
    if (!UserMethods::Player() || !game.IsFinished() || seen.contains(id))
        return;
    // A reference to the shared list, so this marks the game for later calls as well. It is marked
    // and stored before the rules run, and passing the same game again changes nothing.
    seen.append(id);
    PersistCompletedGameIds(seen);

    Hooked::Update();
    Checkmate::Update(game);
    Lemon::Update(game);
    UnderDog::Update(game);
    Globetrotter::Update(game);
    CloseCall::Update(game);
    Tie::Update(game);
}

void AchievementHelper::CheckAchievementForFinishedGames(std::span<const std::shared_ptr<Game>> games)
{
    for (const auto& game : games) {
        if (game)
            CheckAchivementsForGame(*game);
    }
}

void AchievementHelper::SyncAchivementsOnLogin(const UserStatistics& userStats)
{
    // Most rules take the player's figures merged into one; Globetrotter gets the separate entries
    // instead.
    const UserStatistic unified = GetUnifiedStatistic(userStats);
    Hooked::Sync(unified);
    Checkmate::Sync(unified);
    Lemon::Sync();
    Globetrotter::Sync(userStats);
    Tie::Sync(unified);
    DaBomb::Sync(unified);
    NoLimit::Sync(unified);
    Bookworm::Sync(unified);
    TopNotch::Sync(unified);
    Juggernaut::Sync(unified);
    Distance::Sync(unified);
    OnFire::Sync(unified);
    Dictionary::Sync();
}

UserStatistic AchievementHelper::GetUnifiedStatistic(const UserStatistics& userStats)
{
    using S = UserStatistic;
    using Framewell::Numbers::SaturatingSum;
    UserStatistic unified;
    // Totals add up across the entries, while records take the highest. Entries with 3 and 5 wins
    // and best words of 40 and 30 give 8 wins and a best word of 40. The entries must not be null.
    for (const auto& entry : userStats.statistics) {
        for (const auto total : {&S::matchesPlayed, &S::won, &S::draw, &S::lost})
            unified.*total = SaturatingSum(unified.*total, (*entry).*total);
        unified.swipeDistance = SaturatingSum(unified.swipeDistance, entry->swipeDistance);
        for (const auto record : {&S::mostWordsInRound, &S::bestWordScore, &S::bestScoreInRound,
                                  &S::mostGamesWonAgainstOpponent, &S::winningStreak})
            unified.*record = std::max(unified.*record, (*entry).*record);
        // Of words equally long, the one from the earlier entry stays.
        if (entry->longestWord.size() > unified.longestWord.size())
            unified.longestWord = entry->longestWord;
    }
    return unified;
}

void AchievementHelper::CheckAchievementCompleted(Achievement& level)
{
    // Short of the goal, the level is left as it is, and a completed flag already set is not
    // cleared.
    if (level.userAchievement.stepsComplete < level.steps)
        return;
    // Steps beyond the goal are cut back to it: 12 of 10 is kept as 10.
    level.userAchievement.stepsComplete = level.steps;
    level.userAchievement.completed = true;
}

void AchievementHelper::PersistCompletedGameIds(const QStringList& ids)
{
    PreferenceArrays::SetStringArray(kGameIdsKey, ids);
}

void AchievementHelper::GetPersistCompletedGameIds()
{
    // Adds the stored ids to those in memory, so that games counted in an earlier session are
    // recognised.
    AchievementMethods::completedGameIds().append(PreferenceArrays::GetStringArray(kGameIdsKey));
}

void AchievementHelper::ShowAchievementDetailPopup(std::chrono::milliseconds delay)
{
    auto* popup = AchievementPopup::Find();
    // Also where the chain of popups ends, once the queue has run dry.
    if (!popup || AchievementMethods::newlyCompletedAchievements().empty())
        return;
    // A copy, because closing takes the entry off the queue.
    const AchievementLevels levels = AchievementMethods::newlyCompletedAchievements().front();
    // The entry shown stays at the front of the queue until the popup closes.
    popup->Open(levels, Engine::Callback<>::Unowned(&CloseAchievementDetailView), delay);
}

void AchievementHelper::CloseAchievementDetailView()
{
    auto& queue = AchievementMethods::newlyCompletedAchievements();
    // The queue may have been emptied while the popup was open, and popping an empty one is
    // undefined.
    if (!queue.empty())
        queue.pop_front();
    ShowAchievementDetailPopup(kPauseBetweenPopups);
}

} // namespace Vantorra
