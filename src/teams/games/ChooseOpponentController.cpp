/*
 * Runs the team game lobby from the request for opponents to the accepted game. Each showing
 * clears the bet and the cards, then uses the offers still held or requests new ones. Offers and
 * bet may arrive in either order, so both ShowOffers and OnBettingAmountSelected lead to
 * ShowWinText, which needs the two together before it lets the player start. Swiping a card away
 * moves gameIndex down to the next offer. Accepting a game opens its summary and drops the offers.
 */
#include "teams/games/ChooseOpponentController.h"

#include "account/notifications/NotificationManager.h"
#include "account/pictures/AvatarFlagResources.h"
#include "framework/core/Debug.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/lists/SwipableCardController.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/offers/ModalNavigationController.h"
#include "framework/offers/OfferConfigs.h"
#include "framework/transitions/SceneObjectExtensions.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "home/summary/TeamGameSummaryController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::Seconds;
using Engine::SetActive;
using Framewell::Localize;
using Framewell::SceneObjectExtensions::CustomActivate;

// A player's card

void TeamMemberCardController::SetupWithTeamGame(const TeamGame& teamGame, double delay)
{
    const auto& user = teamGame.player2User;
    if (m_username)
        m_username->SetText(user && user->username ? *user->username : QString());
    if (m_teamName)
        m_teamName->SetText(user && user->teamDetails ? user->teamDetails->name.value_or(QString()) : QString());
    // A game that brings no statistics shows the average profile instead.
    Show(user, teamGame.statistics.value_or(TeamMember::AverageProfile()), delay);
}

void TeamMemberCardController::SetupWithTeamMember(const TeamMember& teamMember, double delay)
{
    const auto& user = teamMember.user;
    // What members wrote themselves shows with its emoji.
    if (m_username)
        Framewell::EmojiTextExtension::DoEmojiText(m_username,
                                                   user ? user->usernameStripped().value_or(QString()) : QString());
    if (m_teamName)
        Framewell::EmojiTextExtension::DoEmojiText(
            m_teamName, user && user->teamDetails ? user->teamDetails->name.value_or(QString()) : QString());
    Show(user, teamMember.memberStatistics, delay);
}

void TeamMemberCardController::Show(const std::shared_ptr<VorlexUser>& user, const UserStatistic& statistics,
                                    double delay)
{
    if (m_icon)
        m_icon->SetImage(user);
    const QString shirt = user && user->teamDetails ? AvatarFlagResources::GetTeamAvatarFromId(user->teamDetails->icon)
                                                    : AvatarFlagResources::GetDefaultTeamAvatar();
    for (Engine::Picture* icon : m_teamIcons)
        icon->SetSource(shirt);
    const double values[] = {statistics.speed, statistics.accuracy, statistics.creativity};
    // Sliders and values pair up by position. Fewer than three sliders are fine, and those past
    // the third are left untouched.
    for (int index = 0; index < m_statSliders.size() && index < 3; ++index) {
        Engine::Bar* bar = m_statSliders[index];
        // A card can be set up again while its bars still grow, and an old tween would go on
        // writing over the new fill.
        Engine::Tween::KillAll(bar);
        bar->SetFillAmount(0);
        // The target is both the fill and the duration in seconds, so it is cut to 0 to 1: a value
        // of 1.3 fills the bar in one second, and -0.2 leaves it empty.
        const double target = std::clamp(values[index], 0.0, 1.0);
        // Every bar grows at one full bar a second.
        Engine::Tweens::Value(bar, 0, target, Seconds(target), [bar](qreal share) {
            bar->SetFillAmount(share);
        }).SetDelay(Seconds(delay));
    }
}

// The bet row

void BettingButton::OnClick()
{
    Engine::Shielded([&] {
        if (bettingButtonSelected)
            bettingButtonSelected(ButtonIndex);
    });
}

void BettingButton::Select()
{
    CustomActivate(m_chip, true);
}

void BettingButton::Deselect()
{
    CustomActivate(m_chip, false);
}

void BettingGroup::Awake()
{
    for (int index = 0; index < m_arrayOfButtons.size(); ++index) {
        // The place in the list becomes the button's index, which later picks its bet from the
        // values.
        m_arrayOfButtons[index]->ButtonIndex = index;
        m_arrayOfButtons[index]->bettingButtonSelected = {this, &BettingGroup::OnBettingPressed};
        m_arrayOfButtons[index]->Deselect();
    }
}

void BettingGroup::OnWillShow()
{
    // OnWillHide takes the chip off the button but leaves the index. Without this reset, a press
    // on the bet chosen last time would pass for a repeat and be ignored.
    m_lastIndex = -1;
    const auto wallet = CommerceMethods::GetCachedCommerceWalletChips();
    if (wallet && wallet->amount >= kMinimumChips && !m_arrayOfButtons.isEmpty() && !m_arrayOfBettingValues.isEmpty())
        SelectButton(0);
}

void BettingGroup::OnWillHide()
{
    for (BettingButton* button : m_arrayOfButtons)
        button->Deselect();
}

void BettingGroup::OnBettingPressed(int index)
{
    const auto wallet = CommerceMethods::GetCachedCommerceWalletChips();
    if (!wallet || !bettingAmountSelected || index < 0 || index >= m_arrayOfBettingValues.size())
        return;
    // This comes before the test for a repeated press, so pressing the chosen bet again after the
    // balance has dropped opens the offer too. The earlier choice stays selected meanwhile.
    if (m_arrayOfBettingValues[index] > wallet->amount) {
        Framewell::ModalNavigationController::Get().CreateCellView(
            Framewell::FetchCellConfigHelper::FetchListProduct("8"));
        return;
    }
    if (index == m_lastIndex)
        return;
    if (m_lastIndex >= 0)
        m_arrayOfButtons[m_lastIndex]->Deselect();
    SelectButton(index);
}

void BettingGroup::SelectButton(int index)
{
    m_arrayOfButtons[index]->Select();
    // Stored before the callback runs, so that SelectedIndex already gives the new bet to the code
    // being called.
    m_lastIndex = index;
    if (bettingAmountSelected)
        bettingAmountSelected(m_arrayOfBettingValues[index]);
}

// The lobby

void ChooseOpponentController::Open()
{
    Get().PushScreen();
}

void ChooseOpponentController::Awake()
{
    ScreenController::Awake();
    if (m_bettingGroup)
        m_bettingGroup->bettingAmountSelected = {this, &ChooseOpponentController::OnBettingAmountSelected};
    // The bottom card stays; the two above it can be swiped away.
    for (int index = 0; index < m_opponentCards.size(); ++index) {
        auto* swipe = Engine::GetComponent<Framewell::SwipableCardController>(m_opponentCards[index]->Item());
        if (!swipe)
            continue;
        if (index == 0)
            swipe->SetEnabled(false);
        else
            swipe->onDiscarded = {this, &ChooseOpponentController::OnCardSwipedAway};
    }
    ResetCards();
}

void ChooseOpponentController::ResetCards()
{
    for (TeamMemberCardController* card : m_opponentCards) {
        // A tween left from an earlier showing would go on changing the card after it has been put
        // back.
        Engine::Tween::KillAll(card->Item());
        card->Item()->setRotation(0);
        card->Item()->setPosition({});
        SetActive(card->Item(), false);
    }
    gameIndex = kCardCount - 1;
}

void ChooseOpponentController::OnWillShow()
{
    // Cleared before the group's OnWillShow at the end, which may choose the first bet and call
    // OnBettingAmountSelected at once. The other way round, that bet would be wiped out again.
    m_betAmount = 0;
    m_playButton->SetInteractable(false);
    SetActive(m_spinner, true);
    TeamplayMethods::RegisterTeamGameListener({this, [](const std::shared_ptr<Game>&) {}});
    TeamplayMethods::RegisterTeamListener({this, &ChooseOpponentController::TeamUpdated});
    NotificationManager::PushedEvent().Subscribe(this, [] { TeamplayMethods::ReadMyTeam(); });
    m_youWinAmountText->SetText(Localize("TEAMPLAY_CHOOSE_OPPONENT_PLACE_BET"));
    ResetCards();
    if (m_bettingGroup)
        m_bettingGroup->OnWillShow();
}

void ChooseOpponentController::OnShown()
{
    // Offers that were not played outlast a closing of the lobby and are shown again without a new
    // request, swiped cards included.
    if (teamResult) {
        ShowOffers();
        return;
    }
    TeamplayMethods::RequestTeamGame({this, &ChooseOpponentController::RequestTeamGameDone});
}

void ChooseOpponentController::TeamUpdated(const std::shared_ptr<Team>& team)
{
    // Removed from the team meanwhile, which home tells.
    auto* navigation = Framewell::NavigationManager::Instance();
    // While another screen lies on top, the lobby leaves the navigation as it is.
    if (!team && navigation->IsActiveView(View()))
        navigation->PopToRoot();
}

void ChooseOpponentController::RequestTeamGameDone(const std::shared_ptr<TeamResult>& result, const ErrorPtr& error)
{
    if (error || !result || result->games.empty()) {
        Framewell::Debug::Log("RequestTeamGameDone fail");
        // Say so, rather than leave the spinner turning for ever.
        SetActive(m_spinner, false);
        // The reply can come after the player has moved on, and then no popup is raised over
        // another screen.
        if (Framewell::NavigationManager::Instance()->IsActiveView(View()))
            View()->ShowConnectionErrorPopup();
        return;
    }
    teamResult = result;
    ShowOffers();
}

int ChooseOpponentController::OfferCount() const
{
    return teamResult ? std::min(int(teamResult->games.size()), int(m_opponentCards.size())) : 0;
}

void ChooseOpponentController::ShowOffers()
{
    SetActive(m_spinner, false);
    // With fewer offers than cards, the last one shown lies on top.
    gameIndex = OfferCount() - 1;
    // A bet chosen before the offers came had no game to be multiplied with, so its win text is
    // caught up on here. gameIndex has to be set by now, since ShowWinText reads it.
    if (m_betAmount >= BettingGroup::kMinimumChips)
        ShowWinText();
    for (int index = 0; index < OfferCount(); ++index) {
        // Fewer offers take the upper places of the fan: with two of them, cards 0 and 1 get
        // places 1 and 2.
        ShowCard(m_opponentCards[index]->Item(), index + kCardCount - OfferCount());
        m_opponentCards[index]->SetupWithTeamGame(*teamResult->games[index], 0.4);
    }
}

// The card shrinks from double size while it turns. Places 0, 1 and 2 start at -3, 0 and 3 degrees
// and end at -6, -3 and 0, so the top card comes to rest upright.
void ChooseOpponentController::ShowCard(QQuickItem* card, int index)
{
    card->setScale(2);
    card->setRotation(3 * index - 3);
    SetActive(card, true);
    Engine::Tweens::Scale(card, 1, Seconds(0.3));
    Engine::Tweens::Rotate(card, 3 * (index - 3) + 3, Seconds(0.2)).SetDelay(Seconds(0.2));
}

void ChooseOpponentController::ShowWinText()
{
    if (!teamResult || gameIndex < 0 || gameIndex >= int(teamResult->games.size()))
        return;
    const int figure = WinFigure(m_betAmount, teamResult->games[gameIndex]->odds);
    m_youWinAmountText->SetText(Localize("TEAMPLAY_CHOOSE_OPPONENT_YOU_WIN") + " "
                                + Framewell::LocalizationManager::Integer(figure));
    // Play is enabled nowhere else, so it takes both an offer on top and a bet above 0.
    m_playButton->SetInteractable(m_betAmount > 0);
}

void ChooseOpponentController::OnBettingAmountSelected(int bettingAmount)
{
    m_betAmount = bettingAmount;
    if (teamResult)
        ShowWinText();
}

// Card i stands for game i, with the top card last. Swiping card 2 away puts game 1 in play, and
// swiping card 1 leaves game 0, whose card stays.
void ChooseOpponentController::OnCardSwipedAway(QQuickItem* card)
{
    for (int index = 0; index < m_opponentCards.size(); ++index)
        if (m_opponentCards[index]->Item() == card)
            gameIndex = std::min(index - 1, kCardCount - 1);
    ShowWinText();
}

void ChooseOpponentController::OnPlayButtonClicked()
{
    Engine::Shielded([&] {
        if (!teamResult || gameIndex < 0 || gameIndex >= int(teamResult->games.size()) || m_betAmount <= 0)
            return;
        const auto game = teamResult->games[gameIndex];
        // Rounds are numbered by their place, from 0, before the game is handed over. An empty
        // slot is skipped but uses up its number: with slot 1 empty, the others get 0 and 2.
        for (int index = 0; index < int(game->rounds.size()); ++index)
            if (game->rounds[index])
                game->rounds[index]->round = index;
        TeamplayMethods::AcceptTeamGame(game, m_betAmount);
        TeamGameSummaryController::Open();
        // Once the offers are dropped, a second click stops at the check above, and the next
        // showing requests new ones.
        teamResult.reset();
    });
}

// Takes back each registration made in OnWillShow, so that a hidden lobby is not called and the
// next showing starts from none.
void ChooseOpponentController::OnWillHide()
{
    TeamplayMethods::UnregisterTeamGameListener(this);
    TeamplayMethods::UnregisterTeamListener(this);
    NotificationManager::PushedEvent().Unsubscribe(this);
    if (m_bettingGroup)
        m_bettingGroup->OnWillHide();
}

} // namespace Vorlex
