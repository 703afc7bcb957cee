#pragma once

#include "gameserver/model/games/GameBoard.h"
#include "gameserver/model/games/GameRoundResult.h"

namespace Vantorra {

struct Game;

/// One round of a game. What tells the player from the opponent throws while no player is logged in.
struct GameRound {
    OptionalText type;
    qint64 gameId = 0;
    bool player1Done = false;
    int player1Score = 0;
    bool player2Done = false;
    int player2Score = 0;
    int round = 0;
    int languageId = 0;
    int dictionaryVersion = 0;
    qint64 seed1 = 0;
    qint64 seed2 = 0;
    qint64 seed3 = 0;
    OptionalText player1Moves;
    OptionalText player2Moves;
    OptionalText player1MoveTimes;
    OptionalText player2MoveTimes;

    // The round as played by whoever sends it.
    int wordsInRound = 0;
    OptionalText longestWord;
    OptionalText bestWord;
    int bestWordScore = 0;
    qint64 swipeDistance = 0;
    int xpGained = 0;
    int inkGained = 0;

    std::shared_ptr<GameBoard> board;

    /// The game that this round belongs to; null once that object is gone.
    [[nodiscard]] std::shared_ptr<Vantorra::Game> Game() const { return m_game.lock(); }
    void LinkTo(Vantorra::Game& game);

    [[nodiscard]] bool MeDone() const { return IsPlayer1() ? player1Done : player2Done; }
    [[nodiscard]] bool OpponentDone() const { return IsPlayer1() ? player2Done : player1Done; }
    [[nodiscard]] qint64 MyScore() const { return IsPlayer1() ? player1Score : player2Score; }
    [[nodiscard]] qint64 OpponentScore() const { return IsPlayer1() ? player2Score : player1Score; }
    [[nodiscard]] bool WaitingForOpponent() const { return MeDone() && !OpponentDone(); }

    // Decoded anew on every call.
    [[nodiscard]] std::vector<GameRoundMove> MyMoves() const { return MovesOf(IsPlayer1()); }
    [[nodiscard]] std::vector<GameRoundMove> OpponentMoves() const { return MovesOf(!IsPlayer1()); }

    /// Writes a result into the sender's members and those of one of the two players, who is then done.
    void SetResult(const GameRoundResult& result, bool asPlayer1);

    TESSARO_FIELDS(type, gameId, player1Done, player1Score, player2Done, player2Score, round, languageId,
                   dictionaryVersion, seed1, seed2, seed3, player1Moves, player2Moves, player1MoveTimes,
                   player2MoveTimes, wordsInRound, longestWord, bestWord, bestWordScore, swipeDistance, xpGained,
                   inkGained, board)

private:
    [[nodiscard]] bool IsPlayer1() const;
    [[nodiscard]] std::vector<GameRoundMove> MovesOf(bool player1) const;

    std::weak_ptr<Vantorra::Game> m_game;

    /// A screen may still hold the round when a fresh answer has replaced its game.
    std::optional<qint64> m_player1Id;
};

} // namespace Vantorra
