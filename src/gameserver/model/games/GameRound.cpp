/*
 * Records a round's result for one side, and decides through the linked game or a remembered id
 * which side is the logged-in player.
 */
#include "gameserver/model/games/GameRound.h"

#include "gameserver/model/games/Game.h"
#include "gameserver/model/games/GameHelper.h"

namespace Vantorra {

void GameRound::LinkTo(Vantorra::Game& game)
{
    // Weak, because the game owns its rounds and a strong pointer back would keep both alive.
    m_game = game.weak_from_this();
    m_player1Id = game.player1User ? std::optional(game.player1User->userId) : std::nullopt;
}

void GameRound::SetResult(const GameRoundResult& result, bool asPlayer1)
{
    // Both sides share these members, so a second call overwrites them, while the four pairs below
    // keep the sides apart.
    swipeDistance = result.SwipeDistance;
    wordsInRound = static_cast<int>(result.Moves.size());
    longestWord = result.LongestWord;
    bestWord = result.BestWord;
    bestWordScore = result.BestWordScore;
    xpGained = result.Experience;
    inkGained = result.Ink;

    (asPlayer1 ? player1Moves : player2Moves) = GameHelper::EncodeMoves(result.Moves);
    (asPlayer1 ? player1MoveTimes : player2MoveTimes) = GameHelper::EncodeMoveTimes(result.Moves);
    (asPlayer1 ? player1Done : player2Done) = true;
    (asPlayer1 ? player1Score : player2Score) = result.Score;
}

bool GameRound::IsPlayer1() const
{
    if (const auto game = Game())
        return game->IsPlayer1();
    // Without a remembered id the comparison is false, and the player counts as player 2.
    return m_player1Id == GameHelper::GetLoggedInUserWithError()->userId;
}

std::vector<GameRoundMove> GameRound::MovesOf(bool player1) const
{
    return player1 ? GameHelper::DecodeMoves(player1Moves, player1MoveTimes)
                   : GameHelper::DecodeMoves(player2Moves, player2MoveTimes);
}

} // namespace Vantorra
