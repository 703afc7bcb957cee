#include "gameserver/achievements/RoundRules.h"

#include "framework/core/Numbers.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/PreferenceArrays.h"
#include "gameserver/achievements/Progress.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/statistics/StatisticMethods.h"

#include <algorithm>

namespace Vantorra {

using enum GameAchievement;
using namespace Progress;

namespace {

/// A level of DABOMB is one step, whatever the server says it takes.
constexpr qint64 kDaBombSteps = 1;

} // namespace

void Bookworm::Update(const GameRound& round)
{
    StepIf(round.longestWord && round.longestWord->size() >= kLetters, BOOKWORM);
}

void Bookworm::Sync(const UserStatistic& unified)
{
    StepIf(unified.longestWord.size() >= kLetters, BOOKWORM);
}

void TopNotch::Update(const GameRound& round)
{
    StepIf(round.bestWordScore >= kPoints, TOPNOTCH);
}

void TopNotch::Sync(const UserStatistic& unified)
{
    StepIf(unified.bestWordScore >= kPoints, TOPNOTCH);
}

void NoLimit::Update(const GameRound& round)
{
    CompleteLevelsReached(NOLIMIT, std::ssize(round.MyMoves()), kWordsPerLevel);
}

void NoLimit::Sync(const UserStatistic& unified)
{
    CompleteLevelsReached(NOLIMIT, unified.mostWordsInRound, kWordsPerLevel);
}

void DaBomb::Update(const GameRound& round)
{
    CompleteLevelsReached(DABOMB, round.MyScore(), kPointsPerLevel, kDaBombSteps);
}

void DaBomb::Sync(const UserStatistic& unified)
{
    CompleteLevelsReached(DABOMB, unified.bestScoreInRound, kPointsPerLevel, kDaBombSteps);
}

void FantasticFour::Update(const GameRound& round)
{
    const auto moves = round.MyMoves();
    const auto hasFourTiles = [](const GameRoundMove& move) { return move.Sequence.size() == kTiles; };
    StepIf(!moves.empty() && std::ranges::all_of(moves, hasFourTiles), FANTASTICFOUR);
}

void Distance::Update(const GameRound& round)
{
    const auto statistics = StatisticMethods::GetAllPlayerStatisticFromCache();
    const auto ofRound = [&](const auto& entry) { return entry->language == round.languageId; };
    if (!statistics || std::ranges::none_of(statistics->statistics, ofRound)) {
        CountFromServer();
        return;
    }
    // Only in memory: the next answer brings the server's own sum.
    for (const auto& entry : statistics->statistics) {
        if (ofRound(entry))
            entry->swipeDistance = Framewell::Numbers::SaturatingSum(entry->swipeDistance, round.swipeDistance);
    }
    Sync(AchievementHelper::GetUnifiedStatistic(*statistics));
}

void Distance::CountFromServer()
{
    // Requests go out in order, so the answer to this one has the round that was sent before it.
    StatisticMethods::GetAllPlayerStats(RequestReceiver<UserStatistics>::Unowned(
        [](const std::shared_ptr<UserStatistics>& statistics, const ErrorPtr&) {
            if (statistics)
                Sync(AchievementHelper::GetUnifiedStatistic(*statistics));
        }));
}

void Distance::Sync(const UserStatistic& unified)
{
    CountOpenLevels(DISTANCE, unified.swipeDistance / kDistancePerStep, Replace::IfHigher);
}

void Dictionary::Update(std::span<const GameRoundMove> moves)
{
    // The words are kept even while no levels are known, so that none are lost to a list that comes later.
    QStringList words = PreferenceArrays::GetStringArray(kWordsKey);
    for (const GameRoundMove& move : moves)
        words.append(move.Word);
    words.removeDuplicates();
    CountOpenLevels(DICTIONARY, words.size(), Replace::Always);
    PreferenceArrays::SetStringArray(kWordsKey, words);
}

void Dictionary::Sync()
{
    CountFirstLevel(DICTIONARY, PreferenceArrays::GetStringArray(kWordsKey).size(), Replace::Always);
}

} // namespace Vantorra
