#pragma once

#include "framework/navigation/ScreenController.h"
#include "home/statistics/PlayerDataController.h"
#include "home/statistics/StatsTableViewController.h"
#include "platform/engine/Role.h"
#include "platform/engine/controls/Toggle.h"
#include "teams/tournament/TournamentStatsViewController.h"

namespace Vantorra {
struct Game;
}

namespace Vorlex {

/// The statistics of one round: who found which words, and what the board held.
class StatsController : public Framewell::ScreenController, public Engine::Role<StatsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* allWordsBookIcon MEMBER m_allWordsBookIcon)
    Q_PROPERTY(Vorlex::PlayerDataController* mySide MEMBER m_mySide)
    Q_PROPERTY(Vorlex::PlayerDataController* opponentSide MEMBER m_opponentSide)
    Q_PROPERTY(Vorlex::StatsTableViewController* tableViewController MEMBER m_tableViewController)
    Q_PROPERTY(Engine::Toggle* foundWordsToggle MEMBER m_foundWordsToggle)
    Q_PROPERTY(Engine::Label* allWordsText MEMBER m_allWordsText)
    Q_PROPERTY(Vorlex::BoardMiniController* boardMiniController MEMBER m_boardMiniController)
    Q_PROPERTY(QQuickItem* playerData MEMBER m_playerData)
    Q_PROPERTY(Vorlex::TournamentStatsViewController* tournamentData MEMBER m_tournamentData)
    Q_PROPERTY(QQuickItem* replayButton MEMBER m_replayButton)

public:
    /// Set the game mode first: a normal or team game shows this round of it, any other mode the round's record.
    static void Open(std::shared_ptr<Vantorra::Game> game, std::shared_ptr<Vantorra::GameRound> gameRound);
    static void SetTournamentStats(Vantorra::TournamentHelper::ClimbingState state,
                                   const Vantorra::Leaderboard& window);

    /// The header's title for a round of the current mode.
    [[nodiscard]] static QString TitleOf(const Vantorra::GameRound* gameRound);

    Q_INVOKABLE void SelectFoundWords();
    Q_INVOKABLE void SelectAllWords();
    Q_INVOKABLE void OnReplayPressed();

    /// Reads the game of the round from the server, which the screen then follows.
    void ReadGame();

protected:
    void OnEnable() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void SetUpTournament();
    void SetUpPractice();
    void SetUpGame();
    /// Takes the cached copy of the game and the round when the game has changed since.
    bool TakeCachedRound();
    void FollowGame();
    void CheckAchievements();

    QQuickItem* m_allWordsBookIcon = nullptr;
    PlayerDataController* m_mySide = nullptr;
    PlayerDataController* m_opponentSide = nullptr;
    StatsTableViewController* m_tableViewController = nullptr;
    Engine::Toggle* m_foundWordsToggle = nullptr;
    Engine::Label* m_allWordsText = nullptr;
    BoardMiniController* m_boardMiniController = nullptr;
    QQuickItem* m_playerData = nullptr;
    TournamentStatsViewController* m_tournamentData = nullptr;
    QQuickItem* m_replayButton = nullptr;

    std::shared_ptr<Vantorra::Game> m_game;
    std::shared_ptr<Vantorra::GameRound> m_gameRound;
    /// The round as it was opened. The server's copy that the screen may follow since carries only the words and
    /// scores, not what the player's side found in it (the longest word, the best word), on which achievements rest.
    std::shared_ptr<Vantorra::GameRound> m_openedRound;
    bool m_foundWordsSelected = false;
    /// A round's distance counts towards its achievement once, in the first showing after it was played.
    int m_uncountedDistance = 0;
};

} // namespace Vorlex
