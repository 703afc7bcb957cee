#pragma once

#include "framework/navigation/ScreenController.h"
#include "game/round/AbstractGameController.h"
#include "home/statistics/PlayerDataController.h"
#include "home/summary/GameSummaryBottomController.h"
#include "home/summary/RoundController.h"

namespace Vorlex {

/// What the summaries of an ordinary and of a team game share: three round rows, two players and the buttons.
class BaseGameSummaryController : public Framewell::ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Vorlex::RoundController* roundController1 MEMBER m_roundController1)
    Q_PROPERTY(Vorlex::RoundController* roundController2 MEMBER m_roundController2)
    Q_PROPERTY(Vorlex::RoundController* roundController3 MEMBER m_roundController3)
    Q_PROPERTY(Vorlex::PlayerDataController* mySide MEMBER m_mySide)
    Q_PROPERTY(Vorlex::PlayerDataController* opponentSide MEMBER m_opponentSide)
    Q_PROPERTY(Vorlex::GameSummaryBottomController* gameSummaryBottomController MEMBER gameSummaryBottomController)

public:
    static constexpr Engine::Seconds refreshFrequency{60};

    /// Opens the statistics of a round that the player has played.
    Q_INVOKABLE void GotoStatsView(int round);

protected:
    void SetViewData();
    void StartGame(AbstractGameController::GameMode gameMode);

    /// Calls UpdateWonLostUI the first time that this device sees the game finished.
    void CheckWonOrLostGames();
    virtual void UpdateWonLostUI() = 0;

    /// Counts only the rounds that both have played.
    [[nodiscard]] int CalculateOpponentScore() const;

    std::shared_ptr<Vantorra::Game> game;
    GameSummaryBottomController* gameSummaryBottomController = nullptr; ///< May be left out.

private:
    RoundController* m_roundController1 = nullptr;
    RoundController* m_roundController2 = nullptr;
    RoundController* m_roundController3 = nullptr;
    PlayerDataController* m_mySide = nullptr;
    PlayerDataController* m_opponentSide = nullptr;
};

} // namespace Vorlex
