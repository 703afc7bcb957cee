#pragma once

#include "framework/core/Singleton.h"
#include "game/rules/Board.h"
#include "gameserver/model/games/GameRoundResult.h"
#include "platform/engine/Observable.h"

#include <QSet>

#include <memory>
#include <optional>
#include <vector>

namespace Vantorra {
struct Game;
struct GameRound;
} // namespace Vantorra

namespace Vorlex {

/// The record of the round being played. It keeps a finished round until the next reset, for the screens that follow.
class GameResultData : public Engine::Behaviour, public Framewell::Singleton<GameResultData> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Move = Vantorra::GameRoundMove;

    /// Keeps only `startXp`.
    void ResetGameResultData();

    /// Changes neither the score nor the counts.
    void AddMove(const Move& move);
    /// Takes an accepted word: its move, one more right word and its score.
    void AddFoundWord(const Move& move);
    [[nodiscard]] bool HasMove(const Move& move) const { return allCollectedWords.contains(move.Word); }
    void CheckWordIsTheLongest(int length);

    /// One traced step between two neighbouring tiles.
    void AddSwipeDistance(int idButton1, int idButton2);
    [[nodiscard]] int swipeDistance() const;

    void AddXP(int xp);
    void CalculateInkGained();

    /// Fills `allWords` and `listAllMoves` with the words of `board`.
    void SolveBoard();

    [[nodiscard]] int GetInkGained() const { return inkGained; }
    [[nodiscard]] float GetXPGained() const;

    /// A whole percentage.
    [[nodiscard]] float GetAccuracy() const;

    // Among equals, the one found first.
    [[nodiscard]] std::optional<Move> GetMoveWithMostPoints() const;
    [[nodiscard]] std::optional<Move> GetLongestMove() const;

    [[nodiscard]] int GetPointsForHighestFoundWord() const;
    [[nodiscard]] int GetLongestPossibleWordLength() const;

    // What the player found; words as the tiles show them.
    QSet<QString> allCollectedWords;
    std::vector<Move> listMoves;
    int totalScore = 0;
    int numberOfRightWords = 0;
    int numberOfWrongWords = 0;
    int longestWordLength = 0;
    float floatSwipeDistance = 0;

    Engine::Observable<int> xpGained;
    int inkGained = 0;
    float startXp = 0; ///< The player's experience before the round.

    // What the board holds; words in dictionary form, each with its best path.
    QSet<QString> allWords;
    std::vector<Move> listAllMoves;

    std::shared_ptr<Board> board;
    std::shared_ptr<Vantorra::Game> game;
    std::shared_ptr<Vantorra::GameRound> currentGameRound;
};

} // namespace Vorlex
