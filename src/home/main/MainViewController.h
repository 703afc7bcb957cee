#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/lists/PullToRefreshController.h"
#include "framework/navigation/ScreenController.h"
#include "game/round/GameController.h"
#include "gameserver/model/games/GameList.h"
#include "home/main/InvitationOffers.h"
#include "home/main/MainTableViewContoller.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The home screen, which is the root of a logged-in player. It keeps the game list fresh while it is shown.
class MainViewController : public Framewell::ScreenController, public Engine::Role<MainViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* profileImage MEMBER m_profileImage)
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Vorlex::MainTableViewContoller* tableView MEMBER m_tableView)
    Q_PROPERTY(Vorlex::InvitationOffers* invitations MEMBER m_invitations)
    Q_PROPERTY(Framewell::PullToRefreshController* ptrController MEMBER m_ptrController)
    Q_PROPERTY(QQuickItem* chatNotificationTeamPlay MEMBER m_chatNotifiationTeamPlay)
    Q_PROPERTY(QQuickItem* tournamentButton MEMBER m_tournamentButton)
    Q_PROPERTY(QQuickItem* spinningLoader MEMBER m_spinningLoader)

public:
    /// Makes the home screen the root.
    static void Open();
    /// Makes the home screen the root under the screen in view, so that back from there leads home.
    static void PutUnderTop();

    /// Empties the game list.
    static void Clear();

    /// Asks the server for fresh game lists, and for the team.
    void Refresh();

    Q_INVOKABLE void PopTo();
    Q_INVOKABLE void ShowNewGameView();
    Q_INVOKABLE void ShowProfileView();
    Q_INVOKABLE void ShowTournamentView();
    Q_INVOKABLE void ShowTeamPlayView();

    /// Throws `std::invalid_argument` for an empty text.
    [[nodiscard]] static QString FirstCharToUpper(const QString& input);

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;
    void OnBackPressed() override { HandleAndroidBackButton(); }

private:
    void OnLoggedIn();
    /// Tells the player, once, that what the device kept for the server was lost.
    void SayWhatWasLost();
    /// Tells the player, once, that the captain has removed them from their team.
    void TellOfRemoval();
    void OnGameListRefreshed();
    void OnFreshGameLists();
    void OnGameListsAnswered(const std::shared_ptr<Vantorra::GameLists>& lists,
                             const TessaroConnector::ErrorPtr& error);
    void EndHoldingForKeptRound(GameController::Lists lists);
    void OnSettingsUpdated();
    void TeamUpdated();

    Engine::Routine RefreshGameLists();
    [[nodiscard]] bool TakeUpKeptRound(GameController::Lists lists);
    Engine::Routine ResumeKeptRound();
    void UpdateTableView();
    void SetTopbarProfile();
    void SetChatNotificationTeamPlay();
    void TryShowPopups();
    void HandleAndroidBackButton();

    ToggleUserImage* m_profileImage = nullptr;
    Engine::Label* m_username = nullptr;
    MainTableViewContoller* m_tableView = nullptr;
    InvitationOffers* m_invitations = nullptr;
    Framewell::PullToRefreshController* m_ptrController = nullptr;
    QQuickItem* m_chatNotifiationTeamPlay = nullptr;
    QQuickItem* m_tournamentButton = nullptr;
    QQuickItem* m_spinningLoader = nullptr;

    Engine::Seconds m_refreshFrequency{60};
    bool m_isInView = false;
    bool m_gameListLoaded = false;
    bool _hasTriedToShowPopups = false;
    /// The round that the app was closed in goes on before home shows anything over itself.
    bool m_isHoldingForKeptRound = false;
    Engine::RoutineHandle m_resumingKeptRound;
};

} // namespace Vorlex
