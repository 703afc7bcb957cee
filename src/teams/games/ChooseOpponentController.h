/*
 * Lets a player choose an opponent and a bet for a team game, and shows players as cards with
 * their statistics. Choices travel upward through callbacks: a button reports its index to the
 * group, which turns it into a bet and reports that to the lobby. The lobby joins the bet with the
 * odds of the top card's game to show the possible win. Buttons, bars and cards are lists exposed
 * to QML, and their order carries meaning.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/core/Numbers.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamResult.h"
#include "platform/engine/controls/Bar.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// A player's card: picture, name, team, and bars for speed, accuracy and creativity.
class TeamMemberCardController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* icon MEMBER m_icon)
    Q_PROPERTY(QQmlListProperty<Engine::Picture> teamIcons READ TeamIcons)
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* teamName MEMBER m_teamName)
    Q_PROPERTY(QQmlListProperty<Engine::Bar> statSliders READ StatSliders)

public:
    // For the opponent of a game, with the names as plain text; SetupWithTeamMember renders emoji
    // in them. The delay, in seconds, holds back the growth of the bars in both.
    void SetupWithTeamGame(const Vantorra::TeamGame& teamGame, double sliderAnimationDelay);
    void SetupWithTeamMember(const Vantorra::TeamMember& teamMember, double sliderAnimationDelay);

    [[nodiscard]] QQmlListProperty<Engine::Picture> TeamIcons() { return {this, &m_teamIcons}; }
    [[nodiscard]] QQmlListProperty<Engine::Bar> StatSliders() { return {this, &m_statSliders}; }

private:
    void Show(const std::shared_ptr<Vantorra::VorlexUser>& user, const Vantorra::UserStatistic& statistics,
              double delay);

    ToggleUserImage* m_icon = nullptr;
    // All of them show the same shirt, that of the player's team or the default one.
    QList<Engine::Picture*> m_teamIcons;
    Engine::Label* m_username = nullptr;
    Engine::Label* m_teamName = nullptr;
    // In the order speed, accuracy, creativity.
    QList<Engine::Bar*> m_statSliders;
};

/// One bet of the bet row, with the chip that shows it chosen.
class BettingButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* chip MEMBER m_chip)

public:
    Q_INVOKABLE void OnClick();
    void Select();
    void Deselect();

    // Set by the group's Awake; a button does not know its own bet.
    int ButtonIndex = 0;
    Engine::Callback<int> bettingButtonSelected;

private:
    QQuickItem* m_chip = nullptr;
};

/// The row of bets. A bet above the chip balance opens the chips shop instead.
class BettingGroup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Vorlex::BettingButton> buttons READ Buttons)
    Q_PROPERTY(QList<int> bettingValues MEMBER m_arrayOfBettingValues)

public:
    static constexpr int kMinimumChips = 10;

    void OnWillShow();
    void OnWillHide();
    void OnBettingPressed(int buttonIndex);

    [[nodiscard]] QQmlListProperty<BettingButton> Buttons() { return {this, &m_arrayOfButtons}; }
    [[nodiscard]] int SelectedIndex() const { return m_lastIndex; }

    // Passes the bet itself, not its index. While this is unset, presses have no effect.
    Engine::Callback<int> bettingAmountSelected;

protected:
    void Awake() override;

private:
    void SelectButton(int index);

    QList<BettingButton*> m_arrayOfButtons;
    // Parallel to the buttons: value i is the bet of button i, and a press that has no value is
    // ignored.
    QList<int> m_arrayOfBettingValues;
    // -1 from the start of a showing until a bet is chosen.
    int m_lastIndex = -1;
};

/// The team game lobby: three opponents fanned out as cards, a bet, and what a win against the top one pays.
class ChooseOpponentController : public Framewell::ScreenController, public Engine::Role<ChooseOpponentController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* youWinAmountText MEMBER m_youWinAmountText)
    Q_PROPERTY(Engine::Button* playButton MEMBER m_playButton)
    Q_PROPERTY(QQmlListProperty<Vorlex::TeamMemberCardController> opponentCards READ OpponentCards)
    Q_PROPERTY(Vorlex::BettingGroup* bettingGroup MEMBER m_bettingGroup)
    Q_PROPERTY(QQuickItem* spinner MEMBER m_spinner)

public:
    static constexpr int kCardCount = 3;

    static void Open();

    /// What a win pays in all, before the split. The server's odds may make more of it than a count of chips holds.
    [[nodiscard]] static int WinFigure(int bet, double odds)
    {
        // A bet of 15 at odds of 2.5 makes 37.5 and shows as 37. TeamWinnings::For computes its
        // total the same way, so a change here alone would make lobby and win popup disagree.
        return Framewell::Numbers::TruncatedTo<int>(bet * odds);
    }

    Q_INVOKABLE void OnPlayButtonClicked();
    void OnBettingAmountSelected(int bettingAmount);
    void OnCardSwipedAway(QQuickItem* card);

    [[nodiscard]] int TopIndex() const { return gameIndex; }
    [[nodiscard]] QQmlListProperty<TeamMemberCardController> OpponentCards() { return {this, &m_opponentCards}; }

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

private:
    void TeamUpdated(const std::shared_ptr<Vantorra::Team>& team);
    void RequestTeamGameDone(const std::shared_ptr<Vantorra::TeamResult>& result, const Vantorra::ErrorPtr& error);
    void ShowOffers();
    void ResetCards();
    void ShowCard(QQuickItem* card, int index);
    void ShowWinText();
    [[nodiscard]] int OfferCount() const;

    Engine::Label* m_youWinAmountText = nullptr;
    Engine::Button* m_playButton = nullptr;
    // Bottom card first, since a higher index lies further up in the fan.
    QList<TeamMemberCardController*> m_opponentCards;
    BettingGroup* m_bettingGroup = nullptr;
    QQuickItem* m_spinner = nullptr;

    // Null until a request succeeds, and again once a game has been accepted.
    std::shared_ptr<Vantorra::TeamResult> teamResult;
    int m_betAmount = 0;
    // Names both the top card and its game in teamResult.
    int gameIndex = kCardCount - 1;
};

} // namespace Vorlex
