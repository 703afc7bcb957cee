/*
 * Runs the summary screen of the one current team game, which it takes from TeamplayMethods
 * instead of being handed it. OnWillShow registers a listener and calls it once by hand, so the
 * first fill and later updates share TeamGameRefreshed. Once the last round is over, the play
 * buttons give way to a continue button and a result popup follows shortly, once per Open. Play
 * reports the boosters, hands the activated ones to GameController and starts the round.
 * OnWillHide ends the subscriptions, and OnHidden stops the pending popup.
 */
#include "home/summary/TeamGameSummaryController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/InstantiatedViews.h"
#include "game/boosters/Boosters.h"
#include "game/record/GameResultData.h"
#include "game/round/GameController.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "home/header/HeaderController.h"
#include "platform/engine/Dice.h"
#include "platform/engine/Shielded.h"
#include "shop/ads/AdSupport.h"
#include "shop/ads/AdsRewardedVideo.h"
#include "teams/games/TeamGameWonPopup.h"
#include "teams/games/TeamHelpBooster.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::SetActive;
using Framewell::Localize;
using Framewell::NavigationManager;
using QORAdSupport::AdSupport;
using QORAdSupport::RewardedVideoManager;
using TessaroConnector::FilePersistantManager;

void TeamGameSummaryController::Open()
{
    if (NavigationManager::Instance()->IsRunningAction())
        return;
    // Reset here and not in OnWillShow, so that coming back to a screen still open does not show
    // the result popup again.
    Get().m_wonLostShown = false;
    Get().PushScreen();
}

TeamMember TeamGameSummaryController::ChooseHelper(const std::vector<TeamMember>& members)
{
    if (members.empty())
        return TeamMember{};
    // The upper bound is exclusive: three members give index 0 or 1, two give 0. For a single
    // member the max raises the bound from 0 to 1, so index 0 is still drawn.
    return members[Engine::Dice::Get().bounded(std::max(int(members.size()) - 1, 1))];
}

bool TeamGameSummaryController::IsBoosterActivated(const BoosterABButton* button)
{
    // Asks the stored state, not the button's ActivatedWithInk and ActivatedWithAds, so Play may
    // reset those two first.
    return button && FilePersistantManager::IsBoosterActivated(button->boosterName());
}

bool TeamGameSummaryController::IsCurrentGameOver()
{
    const auto current = TeamplayMethods::TeamGame();
    // A finished game counts only from round 2 on, and only once player2 has done the current
    // round; at round 1 the result is withheld.
    if (!current || !current->IsFinished() || current->round <= 1)
        return false;
    const auto round = current->CurrentRound();
    return round && round->player2Done;
}

void TeamGameSummaryController::OnWillShow()
{
    // Without a current team game nothing is registered or filled; Play, SetHeaderData and
    // UpdateWonLostUI cope with the null game.
    game = TeamplayMethods::TeamGame();
    if (!game)
        return;
    SetActive(m_boostersABContainer, !game->IsFinished());
    // The buttons start in their playing layout; the TeamGameRefreshed call below swaps them if
    // the game is over, so it must come after these lines.
    SetActive(m_buttonContainer, true);
    SetActive(m_continueContainer, false);
    TeamplayMethods::RegisterTeamGameListener({this, &TeamGameSummaryController::TeamGameRefreshed});
    TeamGameRefreshed(game);
    LoadRewardedVideoAds();
    // Team help is for the last round only.
    SetActive(m_teamBoosterButton, game->round > 1);
}

void TeamGameSummaryController::TeamGameRefreshed(const std::shared_ptr<Game>& updated)
{
    if (!updated)
        return;
    // Replaced before anything else, since the shared result data, the rounds and the header are
    // all read from the member.
    game = updated;
    if (m_teamDataController)
        m_teamDataController->RefreshTeamInfo(game->player1User ? game->player1User->teamDetails : std::nullopt,
                                              game->player2User ? game->player2User->teamDetails : std::nullopt);
    GameResultData::Instance()->game = game;
    GameResultData::Instance()->currentGameRound = game->CurrentRound();
    SetViewData();
    AchievementHelper::CheckAchivementsForGame(*game);
    // A finished game that IsCurrentGameOver does not accept changes no buttons, and no
    // achievement popup opens for it either.
    if (game->IsFinished()) {
        if (IsCurrentGameOver())
            ShowResultButtons();
    } else if (!AchievementMethods::newlyCompletedAchievements().empty()) {
        AchievementHelper::ShowAchievementDetailPopup();
    }
}

void TeamGameSummaryController::ShowResultButtons()
{
    SetActive(m_buttonContainer, false);
    SetActive(m_continueContainer, true);
    SetHeaderData();
}

void TeamGameSummaryController::OnShown()
{
    for (auto* button : {m_timeBoosterABButton, m_teamBoosterABButton})
        if (button)
            button->UpdateView();
    if (IsCurrentGameOver()) {
        ShowResultButtons();
        // Started once the screen is shown; the short delay inside lets the popup come after the
        // result layout.
        StartRoutine(ShowResultSoon());
    }
    if (!FilePersistantManager::IsKeyOnValue("teamplayBoostersTutorialPlayed")) {
        // Marked before the popup opens, so the tutorial comes up only once, even if it is left
        // early.
        FilePersistantManager::SetKeyOnValue("teamplayBoostersTutorialPlayed");
        Framewell::InstantiatedViews::Instance()->OpenView("TeamplayBoostersTutorialPopup", true);
    }
}

Engine::Routine TeamGameSummaryController::ShowResultSoon()
{
    co_await Engine::Seconds(0.1);
    UpdateWonLostUI();
}

void TeamGameSummaryController::SetHeaderData()
{
    if (!game)
        return;
    QString title;
    // A running game clears the title; a state that fits none of the cases returns and keeps the
    // old one.
    if (game->state == GameState::RUNNING)
        title = "";
    else if (game->DidPlayerWin())
        title = "YOU WON!";
    else if (game->DidPlayerLose())
        title = "YOU LOST!";
    else if (game->IsGameDraw())
        title = "IT'S A DRAW";
    else
        return;
    View()->HeaderTitle = title;
    HeaderController::Instance()->SetTitle(title, true);
}

void TeamGameSummaryController::UpdateWonLostUI()
{
    // A null game, or one that is not a TeamGame, gives null here and leaves the flag down, so a
    // later call can still show the result.
    const auto teamGame = std::dynamic_pointer_cast<TeamGame>(game);
    if (m_wonLostShown || !teamGame)
        return;
    if (teamGame->DidPlayerWin())
        TeamGameWonPopup::OpenWin(*teamGame);
    else if (teamGame->DidPlayerLose())
        TeamGameWonPopup::OpenDefeat(*teamGame);
    else if (teamGame->IsGameDraw())
        TeamGameWonPopup::OpenDraw(*teamGame);
    m_wonLostShown = true;
}

void TeamGameSummaryController::LoadRewardedVideoAds()
{
    // Leaving here keeps m_subscribedToAds false, so OnWillHide has nothing to take off.
    if (!AdSupport::IsInitialized() || !AdSupport::RewardedVideo().HasPlacements())
        return;
    m_subscribedToAds = true;
    // The handlers are in place before LoadAds, so that an ad which loads or fails quickly still
    // updates the flairs.
    RewardedVideoManager::OnLoaded().Subscribe(this, [this](const std::optional<QString>&) {
        if (game && !game->IsFinished())
            UpdateFlairStates();
    });
    RewardedVideoManager::OnFailed().Subscribe(this, [this](const QString&) {
        if (game && !game->IsFinished())
            UpdateFlairStates();
    });
    RewardedVideoManager::OnClosed().Subscribe(this, [this](const std::optional<QString>&) { UpdateFlairStates(); });
    AdsRewardedVideo::LoadAds();
}

void TeamGameSummaryController::UpdateFlairStates()
{
    for (auto* button : {m_timeBoosterABButton, m_teamBoosterABButton})
        if (button)
            button->UpdateFlairState();
}

void TeamGameSummaryController::Play()
{
    Engine::Shielded([&] {
        if (!game)
            return;
        const auto* time = m_timeBoosterABButton;
        const auto* team = m_teamBoosterABButton;
        // Collected before the flags are reset below, or each booster would be reported as not
        // activated. A missing button reports false.
        const auto vars =
            TessaroConnector::TrackVars::Create()
                .Add("inkBalance", double(CommerceMethods::AvailableInk()))
                .Add("timeBoosterActivatedWithInk", time && time->ActivatedWithInk)
                .Add("timeBoosterActivatedWithAds", time && time->ActivatedWithAds)
                .Add("teamHelpBoosterActivatedWithInk", team && team->ActivatedWithInk)
                .Add("teamHelpBoosterActivatedWithAds", team && team->ActivatedWithAds)
                .Add("rewardedVideoReady", AdsRewardedVideo::IsReady())
                .Add("rewardedVideoIsTimeForPlacement", AdsRewardedVideo::IsTimeForPlacement())
                .Add("rewardedVideoCanShowAd", AdsRewardedVideo::CanShowAd())
                .Add("rewardedVideoReadyPlacementString", AdsRewardedVideo::IsReadyPlacementString())
                .Add("rewardedVideoIsTimeForPlacementString", AdsRewardedVideo::IsTimeForPlacementString())
                .Add("timeFreeFlairActive", time && time->IsFlairActive())
                .Add("teamHelpFreeFlairActive", team && team->IsFlairActive())
                .Add("round", QString::number(game->round));
        TessaroEvents::LogEvent2("StartTeamPlayRoundNewUI", vars);

        for (auto* button : {m_timeBoosterABButton, m_teamBoosterABButton})
            if (button)
                button->ActivatedWithInk = button->ActivatedWithAds = false;

        // Each booster is added before StartGame and then marked as used, so that one activation
        // serves one round.
        if (IsBoosterActivated(m_timeBoosterABButton)) {
            GameController::AddBooster(std::make_shared<TimeBooster>(kTimeBoost));
            FilePersistantManager::SetBoosterUsed(m_timeBoosterABButton->boosterName());
        }
        if (IsBoosterActivated(m_teamBoosterABButton)) {
            auto help = std::make_shared<TeamHelpBooster>();
            // With no members to choose from, the booster still gets a default TeamMember.
            help->selectedTeamMember = ChooseHelper(TeamplayHelper::GetMembersForBooster());
            GameController::AddBooster(std::move(help));
            FilePersistantManager::SetBoosterUsed(m_teamBoosterABButton->boosterName());
        }
        StartGame(AbstractGameController::GameMode::TeamPlayMode);
    });
}

void TeamGameSummaryController::OnResignClicked()
{
    Engine::Shielded([&] {
        Framewell::MessageChoiceAlertData question(Framewell::LocalizationManager::ToUpper(Localize("Resign")),
                                                   Localize("Are you sure you want to resign from this game?"),
                                                   Localize("Resign"), Localize("Cancel"));
        question.OnConfirm = {this, &TeamGameSummaryController::ResignConfirmButtonCallback};
        View()->ShowPopup(question);
    });
}

void TeamGameSummaryController::ResignConfirmButtonCallback()
{
    // Nothing goes to the server, and the chips of the bet stay spent.
    TeamplayMethods::ClearTeamGame();
    NavigationManager::Instance()->Pop();
}

void TeamGameSummaryController::OnContinueClicked()
{
    Engine::Shielded([&] { NavigationManager::Instance()->Pop(); });
}

void TeamGameSummaryController::OnWillHide()
{
    // Taken off before the screen has gone: a later update could otherwise write this game's
    // result into the shared header over the next screen's title.
    TeamplayMethods::UnregisterTeamGameListener(this);
    // The exchange lowers the flag as it reads it, so a second hide does not unsubscribe again.
    if (std::exchange(m_subscribedToAds, false)) {
        RewardedVideoManager::OnLoaded().Unsubscribe(this);
        RewardedVideoManager::OnFailed().Unsubscribe(this);
        RewardedVideoManager::OnClosed().Unsubscribe(this);
    }
    if (m_boosterPopup)
        m_boosterPopup->Dismiss();
}

void TeamGameSummaryController::OnHidden()
{
    // The screen shown next has set the header already; the result's title only goes from this one.
    View()->HeaderTitle.clear();
    // Stops ShowResultSoon during its wait, so that no result popup opens over the next screen.
    StopAllRoutines();
}

} // namespace Vorlex
