/*
 * Tests a finished game, or the player's statistics, against the rule of each kind and leaves the
 * change and the commit of levels to Progress. Most Update methods add a step for the game at
 * hand, while most Sync methods overwrite the steps with a total, so that syncing the same total
 * twice adds nothing.
 */
#include "gameserver/achievements/GameRules.h"

#include "framework/core/Numbers.h"
#include "gameserver/achievements/Progress.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/model/games/Game.h"
#include "platform/native/Preferences.h"

#include <algorithm>

namespace Vantorra {

using enum GameAchievement;
using namespace Progress;

namespace {

/// The ids of the plain avatars are its multiples.
constexpr int kPlainAvatarStride = 1000;

// A round beyond the end of the list counts as not lost, and so does a drawn one.
bool LostRound(const Game& game, std::size_t index)
{
    if (index >= game.rounds.size())
        return false;
    const GameRound& round = *game.rounds[index];
    return game.IsPlayer1() ? round.player1Score < round.player2Score : round.player2Score < round.player1Score;
}

qint64 LanguagesWonIn(const UserStatistics& userStats, std::optional<int> except = std::nullopt)
{
    return std::ranges::count_if(userStats.statistics,
                                 [&](const auto& entry) { return entry->won > 0 && entry->language != except; });
}

} // namespace

void Hooked::Update()
{
    Step(HOOKED);
}

void Hooked::Sync(const UserStatistic& unified)
{
    CountOpenLevels(HOOKED, unified.matchesPlayed, Replace::IfDifferent);
}

void Checkmate::Update(const Game& game)
{
    StepIf(game.DidPlayerWin(), CHECKMATE);
}

void Checkmate::Sync(const UserStatistic& unified)
{
    CountOpenLevels(CHECKMATE, unified.won, Replace::IfDifferent);
}

void Lemon::Update(const Game& game)
{
    const auto opponent = game.Opponent();
    // The plain avatars leave no remainder: 3000 passes, 3001 does not.
    if (!opponent || opponent->avatarId % kPlainAvatarStride != 0 || opponent->useFacebookImage)
        return;
    auto& preferences = Platform::Preferences::Get();
    // Counted even when no level is open or loaded, so that Sync can bring the steps back after a
    // new list.
    preferences.SetInt(kCountKey, Framewell::Numbers::SaturatingSum(preferences.GetInt(kCountKey), 1));
    Step(LEMON);
}

void Lemon::Sync()
{
    // A device with a lower count must not take away steps that the level already has.
    CountFirstLevel(LEMON, Platform::Preferences::Get().GetInt(kCountKey), Replace::IfHigher);
}

void UnderDog::Update(const Game& game)
{
    StepIf(game.DidPlayerWin() && LostRound(game, 0) && LostRound(game, 1), UNDERDOG);
}

void Globetrotter::Update(const Game& game)
{
    if (!game.DidPlayerWin())
        return;
    // The statistics may or may not know of this win yet, so its language is counted apart.
    const auto statistics = StatisticMethods::GetAllPlayerStatisticFromCache();
    // With wins cached in languages 1 and 2, a win in 2 counts 1 + 1 = 2 languages, and a win in 3
    // counts 2 + 1 = 3.
    const qint64 otherLanguages = statistics ? LanguagesWonIn(*statistics, game.language) : 0;
    CountFirstLevel(GLOBETROTTER, otherLanguages + 1, Replace::Always);
}

void Globetrotter::Sync(const UserStatistics& userStats)
{
    CountFirstLevel(GLOBETROTTER, LanguagesWonIn(userStats), Replace::Always);
}

void CloseCall::Update(const Game& game)
{
    // The server's scores may lie at the ends of 64 bits, where their sum or difference would not.
    const qint64 margin = Framewell::Numbers::SaturatingDifference(game.MyScore(), game.OpponentScore());
    // The win is tested as well, because a defeat has a negative margin that would pass. 300 to
    // 250 is close enough, 301 to 250 is not.
    StepIf(game.DidPlayerWin() && margin <= kMargin, CLOSECALL);
}

void Tie::Update(const Game& game)
{
    // A draw at 0 to 0 earns nothing.
    StepIf(game.IsGameDraw() && game.player2Score > 0, TIE);
}

void Tie::Sync(const UserStatistic& unified)
{
    StepIf(unified.draw > 0, TIE);
}

void Juggernaut::Sync(const UserStatistic& unified)
{
    CountFirstLevel(JUGGERNAUT, unified.mostGamesWonAgainstOpponent, Replace::IfDifferent);
}

void OnFire::Sync(const UserStatistic& unified)
{
    // A streak of 12 completes levels 1 and 2; level 3 needs 15.
    CompleteLevelsReached(ONFIRE, unified.winningStreak, kWinsPerLevel);
}

} // namespace Vantorra
