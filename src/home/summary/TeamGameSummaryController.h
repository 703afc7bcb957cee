/*
 * Declares the team game's summary screen, whose parts come from QML and whose static Open is the
 * way in. The public slots answer the buttons, and the protected overrides tie the team-game
 * listener, the ad events and the result popup to the time the screen is shown.
 */
#pragma once

#include "home/summary/BaseGameSummaryController.h"
#include "shop/boosters/ActivateBoosterPopup.h"
#include "shop/boosters/BoosterABButton.h"
#include "teams/team/TeamInfoController.h"

namespace Vantorra {
// A forward declaration is enough here, because the header names the type without using its
// members.
struct TeamGame;
}

namespace Vorlex {

/// The summary of the current team game: its rounds, both teams, the boosters of the next round, and its result.
class TeamGameSummaryController : public Vorlex::BaseGameSummaryController,
                                  public Engine::Role<TeamGameSummaryController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::TeamDataController* teamDataController MEMBER m_teamDataController)
    Q_PROPERTY(QQuickItem* buttonContainer MEMBER m_buttonContainer)
    Q_PROPERTY(QQuickItem* continueContainer MEMBER m_continueContainer)
    Q_PROPERTY(QQuickItem* boostersABContainer MEMBER m_boostersABContainer)
    Q_PROPERTY(QQuickItem* teamBoosterButton MEMBER m_teamBoosterButton)
    Q_PROPERTY(Vorlex::BoosterABButton* timeBoosterABButton MEMBER m_timeBoosterABButton)
    Q_PROPERTY(Vorlex::BoosterABButton* teamBoosterABButton MEMBER m_teamBoosterABButton)
    Q_PROPERTY(Vorlex::ActivateBoosterPopup* boosterPopup MEMBER m_boosterPopup)
    Q_PROPERTY(bool WonLostShown MEMBER m_wonLostShown)

public:
    // The length given to the TimeBooster that Play adds.
    static constexpr std::chrono::seconds kTimeBoost{20};

    static void Open();

    /// The teammate who helps: never the last of several, and a stand-in of average play when there is none.
    [[nodiscard]] static Vantorra::TeamMember ChooseHelper(const std::vector<Vantorra::TeamMember>& members);

    [[nodiscard]] bool WonLostShown() const { return m_wonLostShown; }

    // Does nothing without a game. Activated boosters are used up by this call, before the round
    // starts.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void OnResignClicked();
    Q_INVOKABLE void OnContinueClicked();

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;
    void OnHidden() override;
    void UpdateWonLostUI() override;

private:
    // Serves as listener and as first fill; a null game is ignored and the last one stays on
    // screen.
    void TeamGameRefreshed(const std::shared_ptr<Vantorra::Game>& game);
    void SetHeaderData();
    void LoadRewardedVideoAds();
    void UpdateFlairStates();
    [[nodiscard]] static bool IsBoosterActivated(const BoosterABButton* button);
    void ShowResultButtons();
    void ResignConfirmButtonCallback();
    // Static, and so reads the current game from TeamplayMethods, not the member that the screen
    // shows.
    [[nodiscard]] static bool IsCurrentGameOver();
    Engine::Routine ShowResultSoon();

    // May stay null; the team details are then skipped.
    TeamDataController* m_teamDataController = nullptr;
    QQuickItem* m_buttonContainer = nullptr;
    QQuickItem* m_continueContainer = nullptr;
    QQuickItem* m_boostersABContainer = nullptr;
    QQuickItem* m_teamBoosterButton = nullptr;
    // Either booster button may be left out: its uses check for null, and a missing one counts as
    // not activated.
    BoosterABButton* m_timeBoosterABButton = nullptr;
    BoosterABButton* m_teamBoosterABButton = nullptr;
    ActivateBoosterPopup* m_boosterPopup = nullptr;
    // Raised once the result popup has been handled, and lowered only by Open.
    bool m_wonLostShown = false;
    // True only between a successful LoadRewardedVideoAds and the next OnWillHide, which
    // unsubscribes just when it is set.
    bool m_subscribedToAds = false;
};

} // namespace Vorlex
