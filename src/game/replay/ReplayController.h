/*
 * Keeps the state of a replay in which two sides of the same shape are advanced together by one
 * clock. During playback a side's moves stay fixed while its position, score and word count go
 * forward. The screen holds the round and the board through shared pointers, whereas the views and
 * controllers are plain pointers exposed as QML properties.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "game/board/BoardController.h"
#include "game/clock/TimeController.h"
#include "gameserver/model/games/GameRound.h"
#include "home/statistics/PlayerDataController.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/controls/Bar.h"
#include "shop/store/ShopCellController.h"

#include <memory>
#include <vector>

namespace Vorlex {

/// Plays a finished round back: both players' words flash on two boards at the moments they were found.
class ReplayController : public Framewell::ScreenController, public Engine::Role<ReplayController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::BoardController* playerBoardController MEMBER m_playerBoardController)
    Q_PROPERTY(Vorlex::BoardController* opponentBoardController MEMBER m_opponentBoardController)
    Q_PROPERTY(QQuickItem* playerPortrait MEMBER m_playerPortrait)
    Q_PROPERTY(QQuickItem* opponentPortrait MEMBER m_opponentPortrait)
    Q_PROPERTY(Vorlex::ShopCellController* shopCellController MEMBER m_shopCellController)
    Q_PROPERTY(Engine::Bar* scoreSlider MEMBER m_scoreSlider)
    Q_PROPERTY(Engine::Label* playerScoreText MEMBER m_playerScoreText)
    Q_PROPERTY(Engine::Label* opponentScoreText MEMBER m_opponentScoreText)
    Q_PROPERTY(Engine::Label* playerWordCountText MEMBER m_playerWordCountText)
    Q_PROPERTY(Engine::Label* opponentWordCountText MEMBER m_opponentWordCountText)
    Q_PROPERTY(Vorlex::TimeController* timeController MEMBER m_timeController)

public:
    /// The round's board must be in the round's record by then.
    static void Open(const std::shared_ptr<Vantorra::GameRound>& gameRound);

    Q_INVOKABLE void BuyProduct();
    // Both ways of buying end here, the offer's own button and BuyProduct. It starts the clock
    // only on success and while the screen is shown.
    void OnProductPurchased(bool success);

    [[nodiscard]] int PlayerScore() const { return m_player.score; }
    [[nodiscard]] int OpponentScore() const { return m_opponent.score; }
    [[nodiscard]] bool IsRunning() const { return m_timeController->isTimeRunning; }

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

private:
    /// One side of the replay: its moves in time order, and how far it has come.
    struct Side {
        std::vector<Vantorra::GameRoundMove> moves;
        // Index of the next move to play. It equals `moves.size()` once the last has been played,
        // so `lastMoveReached` must be checked before it is used.
        std::size_t next = 0;
        int score = 0;
        int wordCount = 0;
        bool lastMoveReached = false;
    };

    void ResetGame();
    // Takes the moves by value, because it sorts them and then moves them into the side.
    static void ResetSide(Side& side, std::vector<Vantorra::GameRoundMove> moves);
    void StartTimer();
    void StopTimer();
    void OnTick(Engine::Seconds elapsed);
    void PlaySide(Side& side, BoardController& boardView, int threshold) const;
    void UpdateScoreSlider();
    void TimeIsOut();

    BoardController* m_playerBoardController = nullptr;
    BoardController* m_opponentBoardController = nullptr;
    QQuickItem* m_playerPortrait = nullptr; ///< Each carries a PlayerDataController.
    QQuickItem* m_opponentPortrait = nullptr;
    ShopCellController* m_shopCellController = nullptr;
    Engine::Bar* m_scoreSlider = nullptr;
    Engine::Label* m_playerScoreText = nullptr;
    Engine::Label* m_opponentScoreText = nullptr;
    Engine::Label* m_playerWordCountText = nullptr;
    Engine::Label* m_opponentWordCountText = nullptr;
    TimeController* m_timeController = nullptr;

    std::shared_ptr<Vantorra::GameRound> m_round;
    std::shared_ptr<Board> m_board;
    // OnWillShow sets this to 60 or 120 seconds by game mode before the clock starts.
    std::chrono::seconds m_time{120};
    // Ticks are counted rather than elapsed times added up; TimeController::MillisecondsAt turns
    // the count into the point the replay has reached.
    int m_ticksPassed = 0;
    Side m_player;
    Side m_opponent;
    bool m_isShown = false;
    Engine::Tween m_sliderTween;
    // The share the bar is heading for or has reached, not the one it shows at the moment; -1
    // stands for none yet.
    qreal m_sliderTarget = -1;
};

/// Makes the label that it is declared in show "0" whenever it becomes active.
class ReplayScoreBar : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override { m_totalScoreText = Engine::GetComponent<Engine::Label>(Item()); }
    // Relies on Awake having found a label on the same item.
    void OnEnable() override { m_totalScoreText->SetText("0"); }

private:
    Engine::Label* m_totalScoreText = nullptr;
};

} // namespace Vorlex
