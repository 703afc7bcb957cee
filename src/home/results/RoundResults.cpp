#include "home/results/RoundResults.h"

#include "framework/core/Numbers.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/GameHelper.h"

namespace Vorlex::RoundResults {

using namespace Vantorra;

GameRoundResult FromRecord(const GameResultData& record)
{
    GameRoundResult result;
    result.SwipeDistance = record.swipeDistance();
    result.Score = record.totalScore;
    result.Moves = record.listMoves;
    // The stored development multiplier may make more of it than a whole number holds.
    result.Experience = Framewell::Numbers::TruncatedTo<int>(record.GetXPGained());
    result.Ink = record.GetInkGained();
    if (const auto longest = record.GetLongestMove())
        result.LongestWord = longest->Word;
    if (const auto best = record.GetMoveWithMostPoints()) {
        result.BestWord = best->Word;
        result.BestWordScore = best->TotalScore;
    }
    return result;
}

void MakeDummyGame(GameResultData& record)
{
    const GameRoundResult result = FromRecord(record);
    const auto round = std::make_shared<GameRound>();
    if (!result.Moves.empty()) {
        round->longestWord = result.LongestWord;
        round->bestWord = result.BestWord;
        round->bestWordScore = result.BestWordScore;
    }
    // The round's achievements are measured on it, the points in a round among them.
    round->player1Done = true;
    round->player1Score = result.Score;
    round->player1Moves = Vantorra::GameHelper::EncodeMoves(result.Moves);
    round->player1MoveTimes = Vantorra::GameHelper::EncodeMoveTimes(result.Moves);
    round->swipeDistance = result.SwipeDistance;

    const auto player = UserMethods::Player();
    const auto game = std::make_shared<Game>();
    game->state = GameState::RUNNING;
    game->player1User = VorlexUser::WithId(player ? player->userId : 0);
    game->rounds = {round};
    game->UpdateRounds();

    record.game = game;
    record.currentGameRound = round;
}

void Send(const GameResultData& record, const RequestReceiver<GameResponse>& receiver)
{
    // Each applies the result at once and keeps its request until it is answered, so nobody waits for the answer.
    const GameRoundResult result = FromRecord(record);
    if (AbstractGameController::isTournamentMode())
        TournamentMethods::PlayTournamentRound(result, {});
    else if (AbstractGameController::isTeamPlayMode())
        TeamplayMethods::PlayTeamplayRound(result, {});
    else
        GameMethods::PlayRound(record.game, result, receiver);
}

} // namespace Vorlex::RoundResults
