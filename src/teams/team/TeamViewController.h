/*
 * Declares two types that QML creates and wires: a background behaviour for the team screens, and
 * the screen that holds the team and league tabs. QML fills the widget pointers through the
 * properties, so they are null until it has done so, and it calls the invokable methods for
 * clicks. The screen's own state is small: which tab is showing, and the team it currently holds.
 * Teams and leagues come in as shared pointers through the two update handlers, while the
 * overridden show and hide callbacks follow the screen's life.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamLeague.h"
#include "home/chat/ChatButtonController.h"
#include "home/header/TopBarButtonsController.h"
#include "teams/chips/ChipWidgets.h"
#include "teams/league/LeagueViewController.h"
#include "teams/team/TeamInfoController.h"

namespace Vorlex {

/// Keeps the repeating picture of the team screens at one size whatever the size of its item: the texture rectangle
/// spans the item's width and height over `textureScale`, from where it starts.
class TeamplayTiledBackground : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float textureScale MEMBER textureScale)
    Q_PROPERTY(QQuickItem* background MEMBER m_background)

public:
    // Item units per full repeat of the texture: at 1000, an item 500 wide spans half the picture
    // and one 2000 wide spans two repeats. It is a divisor, so it must not be zero.
    float textureScale = 1000;

protected:
    void Awake() override;
    void Update() override;

private:
    QQuickItem* m_background = nullptr;
};

/// The hub of the player's team: the team with its members, and its league. Kept fresh while it is shown.
class TeamViewController : public Framewell::ScreenController, public Engine::Role<TeamViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* myTeamContent MEMBER m_myTeamContent)
    Q_PROPERTY(QQuickItem* leaugeContent MEMBER m_leagueContent)
    Q_PROPERTY(Vorlex::TeamInfoController* teamInfo MEMBER m_teamInfo)
    Q_PROPERTY(Vorlex::LeagueViewController* leagueView MEMBER m_leagueView)
    Q_PROPERTY(Engine::Label* playerMatches MEMBER m_playerMatches)
    Q_PROPERTY(Engine::Label* playerWins MEMBER m_playerWins)
    Q_PROPERTY(Engine::Label* playerLosses MEMBER m_playerLosses)
    /// The tab switch and the chat button are widgets of the home screen.
    Q_PROPERTY(QObject* topButtonsController WRITE SetTopButtons READ TopButtons)
    Q_PROPERTY(Engine::Label* playButtonText MEMBER m_playButtonText)
    Q_PROPERTY(QObject* chatButtonController WRITE SetChatButton READ ChatButton)
    Q_PROPERTY(Vorlex::TimeUntilChipsRefill* timeUntilRefillText MEMBER m_timeUntilRefillText)
    Q_PROPERTY(QQuickItem* spinningLoaderBackground MEMBER m_spinningLoaderBackground)
    Q_PROPERTY(Vorlex::TeamPlayButton* playButton MEMBER m_playButton)

public:
    // An inline static gives all including files one shared string; a QString cannot be a
    // constexpr constant like the number below it.
    static inline const QString s_refreshTeam = "RefreshTeam";
    static constexpr float s_refreshFrequency = 60;

    static void Open();

    Q_INVOKABLE void MyTeamToggleClicked();
    Q_INVOKABLE void LeagueToggleClicked();
    Q_INVOKABLE void ShowChooseOpponentView();
    Q_INVOKABLE void ShowTeamInfo();
    Q_INVOKABLE void TryShowPopup();

    // True from construction on, because the team tab is the starting one.
    [[nodiscard]] bool IsTeamTabShown() const { return m_teamVisible; }

    // QML hands over a plain QObject. The cast yields null for an object of another type, so a
    // wrong binding leaves the pointer empty instead of pointing at something unusable.
    void SetTopButtons(QObject* tabs) { m_topButtonsController = qobject_cast<TopBarButtonsController*>(tabs); }
    [[nodiscard]] QObject* TopButtons() const { return m_topButtonsController; }
    void SetChatButton(QObject* chat) { m_chatButtonController = qobject_cast<ChatButtonController*>(chat); }
    [[nodiscard]] QObject* ChatButton() const { return m_chatButtonController; }

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

private:
    void RefreshTeam();
    void TeamUpdated(const std::shared_ptr<Vantorra::Team>& team);
    void LeagueUpdated(const std::shared_ptr<Vantorra::TeamLeague>& league);
    void SetChatNotification();
    void SetPlayerMatchData();
    void ShowCachedChips();

    QQuickItem* m_myTeamContent = nullptr;
    // The property that fills this is spelled `leaugeContent`, and scenes must use that spelling
    // to reach it.
    QQuickItem* m_leagueContent = nullptr;
    TeamInfoController* m_teamInfo = nullptr;
    LeagueViewController* m_leagueView = nullptr;
    Engine::Label* m_playerMatches = nullptr;
    Engine::Label* m_playerWins = nullptr;
    Engine::Label* m_playerLosses = nullptr;
    TopBarButtonsController* m_topButtonsController = nullptr;
    Engine::Label* m_playButtonText = nullptr;
    ChatButtonController* m_chatButtonController = nullptr;
    TimeUntilChipsRefill* m_timeUntilRefillText = nullptr;
    QQuickItem* m_spinningLoaderBackground = nullptr;
    TeamPlayButton* m_playButton = nullptr;

    bool m_teamVisible = true;
    // Shared ownership keeps this team alive while the screen holds it, even if its source has
    // moved on to a newer object. Empty until a team is stored.
    std::shared_ptr<Vantorra::Team> m_team;
};

} // namespace Vorlex
