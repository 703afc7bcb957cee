#pragma once

#include "framework/navigation/ScreenController.h"
#include "game/board/BoardController.h"
#include "game/clock/TimeController.h"
#include "game/feedback/WordController.h"
#include "gameserver/model/games/GameRoundResult.h"

#include <memory>

namespace Vorlex {

/// What the timed round and the tutorial share: the word being traced, its acceptance, and the end of the round.
class AbstractGameController : public Framewell::ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Vorlex::WordController* wordController MEMBER wordController)
    Q_PROPERTY(Vorlex::BoardController* boardController MEMBER boardController)
    Q_PROPERTY(QQuickItem* wordControllerPosition MEMBER m_wordControllerPosition)
    Q_PROPERTY(Vorlex::TimeController* timeController MEMBER timeController)

public:
    enum class GameMode { NormalGame, PracticeMode, TournamentMode, TeamPlayMode, Tutorial };

    /// One for the whole app. It outlives its round, for the screens that follow.
    [[nodiscard]] static GameMode currentGameMode();
    static void SetCurrentGameMode(GameMode mode);

    [[nodiscard]] static bool isNormalGameMode() { return currentGameMode() == GameMode::NormalGame; }
    [[nodiscard]] static bool isPracticeMode() { return currentGameMode() == GameMode::PracticeMode; }
    [[nodiscard]] static bool isTournamentMode() { return currentGameMode() == GameMode::TournamentMode; }
    [[nodiscard]] static bool isTeamPlayMode() { return currentGameMode() == GameMode::TeamPlayMode; }
    [[nodiscard]] static bool isTutorialMode() { return currentGameMode() == GameMode::Tutorial; }
    /// Such a round belongs to a game on the server, which also supplies its board.
    [[nodiscard]] static bool isGameAgainstOpponent() { return isNormalGameMode() || isTeamPlayMode(); }

    /// The length of a round of the current mode, before any booster.
    [[nodiscard]] static std::chrono::seconds RoundLength();

    // The board's to call: a tile has joined the path; the finger has lifted.
    void SetCurrentlyPressedTile(const TileController& tile);
    virtual void TouchEnded() = 0;

protected:
    void ResetMove() { currentMove = {}; }

    /// Scores the current move if it is new, and plays the sound that goes with the answer.
    [[nodiscard]] bool IsWordAlreadyFound();

    /// Enters the current move in the round's record and shows its score.
    void WordFound();

    /// The round's total after a word; the header shows it unless the screen has a label of its own.
    virtual void ShowScore(int totalScore);

    /// Sounds, shakes and counts a word that is not valid.
    void WordRejected();
    void AnimateFailFeedback();

    /// Ends the round and opens the results a little later.
    void HandleGameOver();

    /// Solves the board and lets its tiles fall, with the end sound.
    void CloseBoard();

    WordController* wordController = nullptr;
    BoardController* boardController = nullptr;
    TimeController* timeController = nullptr;

    std::shared_ptr<Board> board; ///< Shared with the round's record.
    Vantorra::GameRoundMove currentMove;

    /// Experience that waits for the next accepted word, in a later round if need be.
    int aggregatedXP = 0;

private:
    void CalculateXp();
    void ShowGameOverScene();

    QQuickItem* m_wordControllerPosition = nullptr;
    Engine::Tween m_shake;
};

} // namespace Vorlex
