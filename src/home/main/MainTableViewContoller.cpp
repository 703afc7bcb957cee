/*
 * Rebuilds the home list from the cached game lists: the old rows go, games and requests are
 * sorted into member lists, and the playable, waiting and completed sections follow in display
 * order, closed by a footer. Each row is recorded as it is created, and the background pass then
 * reads that order to find where sections end. A tap on a card comes back with the kind and game
 * that the card was given. Starting a random challenge or clearing completed games leads to
 * another full rebuild, not to a change of single rows.
 */
#include "home/main/MainTableViewContoller.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/lists/TableCells.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/cards/GameCardCellController.h"
#include "home/summary/ClassicGameSummaryController.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "platform/native/Preferences.h"
#include "social/people/InvitedListController.h"
#include "teams/games/TeamGameSummaryController.h"
#include "teams/league/TeamRewardPopup.h"
#include "teams/team/TeamTutorialController.h"
#include "teams/team/TeamViewController.h"
#include "teams/tournament/TournamentOverviewController.h"
#include "teams/tournament/TournamentRewardController.h"

namespace Vorlex {

using namespace Engine;
using namespace Vantorra;
using Framewell::Localize;

namespace {

constexpr Seconds kChallengeRebuildDelay{0.2};

} // namespace

// Leaves the list without any row, even the footer, until the next SetupCellData.
void MainTableViewContoller::ResetCellData()
{
    m_yourTurnGames.clear();
    m_waitingGames.clear();
    m_pendingInvites.clear();
    waitingForRandomOpponent = false;
    // The exchange empties m_cells before the first row is destroyed, so Cells() does not hand out
    // rows that are on their way out.
    for (const auto& row : std::exchange(m_cells, {}))
        Destroy(row.cell);
}

void MainTableViewContoller::SetupCellData()
{
    // Has to come first: SortGames only appends to the lists and only ever raises the waiting
    // flag, so without the reset games would show twice and the flag would stick.
    ResetCellData();
    const GameLists lists = GameMethods::GetAllGameListsFromCache();
    SortGames(lists.Games, lists.Requests);
    CreatePlayableSection();
    CreateWaitingSection();
    CreateCompletedSection(lists.FinishedGames);
    CreateRow(m_footerTemplate, CellKind::Footer);
    // Needs the finished row list, because the shape of a card depends on the row after it.
    SetCellBackgrounds();
    LayOutNow(m_parentContent);
}

void MainTableViewContoller::SortGames(const Games& running, const Games& requests)
{
    for (const GamePtr& game : running) {
        // A game without a current round counts as the player's turn.
        const auto round = game->CurrentRound();
        (round && round->WaitingForOpponent() ? m_waitingGames : m_yourTurnGames).push_back(game);
    }
    for (const GamePtr& request : requests) {
        const auto opponent = request->Opponent();
        // Requests with the placeholder opponent shrink to one flag, so two of them still give one
        // waiting card. A request without any opponent object is kept as a pending invitation.
        if (opponent && opponent->userId == Game::kNoOpponentYet)
            waitingForRandomOpponent = true;
        else
            m_pendingInvites.push_back(request);
    }
}

void MainTableViewContoller::CreatePlayableSection()
{
    // Waiting games do not prevent this card: with three of them, no game to play and no search
    // under way, a logged-in player still gets the offer.
    if (m_yourTurnGames.empty() && !waitingForRandomOpponent && UserMethods::IsLoggedIn())
        CreateCard(CellKind::ChallengeRandomOpponent);
    for (const GamePtr& game : m_yourTurnGames)
        CreateCard(CellKind::YourTurnGames, game);
    if (TeamplayHelper::IsTeamPlayEnabledAndUnlocked())
        CreateCard(TeamplayHelper::GetTeamplayCellState());
    if (TournamentHelper::IsTournamentPending())
        CreateCard(CellKind::TournamentPending);
    if (TournamentHelper::IsTournamentActive())
        CreateCard(CellKind::TournamentActive);
}

// Pending invitations share one card, however many there are. A random search, four invitations
// and two waiting games give the header and 1 + 1 + 2 = 4 cards.
void MainTableViewContoller::CreateWaitingSection()
{
    if (m_waitingGames.empty() && !waitingForRandomOpponent && m_pendingInvites.empty())
        return;
    CreateHeaderCell("Waiting for opponent", false);
    if (waitingForRandomOpponent)
        CreateCard(CellKind::WaitingRandomOpponent);
    if (!m_pendingInvites.empty())
        CreateCard(CellKind::PendingInvitation);
    for (const GamePtr& game : m_waitingGames)
        CreateCard(CellKind::WaitingGames, game);
}

void MainTableViewContoller::CreateCompletedSection(const Games& finished)
{
    const bool isTournamentFinished = TournamentHelper::IsTournamentFinished();
    // A finished tournament is enough for the section to appear, even without a finished game.
    if (finished.empty() && !isTournamentFinished)
        return;
    CreateHeaderCell("Completed Games", true);
    if (isTournamentFinished)
        CreateCard(CellKind::TournamentFinished);
    for (const GamePtr& game : finished)
        CreateCard(CellKind::FinishedGames, game);
}

// Appends to m_cells, so the order of calls is the order of display. ResetCellData destroys the
// rows recorded here.
QQuickItem* MainTableViewContoller::CreateRow(QQmlComponent* rowTemplate, CellKind cellKind)
{
    m_cells.push_back({Instantiate(rowTemplate, m_parentContent), cellKind});
    return m_cells.back().cell;
}

void MainTableViewContoller::CreateHeaderCell(const QString& title, bool hasClearButton)
{
    auto* header =
        GetComponentInChildren<Framewell::HeaderCellController>(CreateRow(m_headerTemplate, CellKind::Header));
    header->SetTitle(title, hasClearButton);
    if (hasClearButton)
        header->clearAllGamesButton->OnClick.Subscribe(this, &MainTableViewContoller::OnClearAllGamesClicked);
}

void MainTableViewContoller::CreateCard(CellKind cellKind, const GamePtr& game)
{
    // The card template must carry this component on its own item. SetCellBackgrounds also tells
    // cards from headers and the footer by it.
    auto* card = GetComponent<GameCardCellController>(CreateRow(m_cardTemplate, cellKind));
    card->SetCell(game, cellKind);
    card->onCellClicked = {this, &MainTableViewContoller::OnCellClick};
}

// Example: the rows card, card, header, card, footer become top, bottom, skipped, bottom. A card
// between two cards gets the normal background.
void MainTableViewContoller::SetCellBackgrounds()
{
    // The footer is last, so every card has a row below it.
    for (size_t row = 0; row + 1 < m_cells.size(); ++row) {
        auto* card = GetComponent<GameCardCellController>(m_cells[row].cell);
        if (!card)
            continue;
        const CellKind next = m_cells[row + 1].cellKind;
        const bool endsSection = next == CellKind::Header || next == CellKind::Footer;
        // Only the playable section has no header, so only a card in row 0 can need a top edge of
        // its own.
        if (row == 0)
            endsSection ? card->SetAsSingle() : card->SetAsTop();
        else
            endsSection ? card->SetAsBottom() : card->SetAsNormal();
    }
}

// The kind chooses the screen. The game counts only in the default case, which serves running and
// finished games and ignores a card without a game, such as the one that waits for a random
// opponent.
void MainTableViewContoller::OnCellClick(CellKind cellKind, const GamePtr& game)
{
    switch (cellKind) {
    case CellKind::PendingInvitation:
        return InvitedListController::Open();
    case CellKind::ChallengeRandomOpponent:
        // A second tap can come before the card has gone.
        if (!waitingForRandomOpponent)
            StartRoutine(ChallengeRandomOpponent());
        return;
    case CellKind::TournamentPending:
        TournamentOverviewController::isWelcomeView = true;
        [[fallthrough]];
    case CellKind::TournamentActive:
        return TournamentOverviewController::Open();
    case CellKind::TournamentFinished:
        return TournamentRewardController::Open();
    case CellKind::TeamPlayNoTeam:
        return TeamTutorialController::Open();
    case CellKind::TeamPlayHasTeam:
        return TeamViewController::Open();
    case CellKind::TeamPlayActiveGame:
        return TeamGameSummaryController::Open();
    case CellKind::TeamPlayClaimReward:
        return TeamRewardPopup::Open(TeamplayMethods::archivedLeague());
    default:
        if (game)
            ClassicGameSummaryController::Open(game);
    }
}

Routine MainTableViewContoller::ChallengeRandomOpponent()
{
    // Raised before the wait, so that a second tap during the delay finds it set. The rebuild
    // afterwards derives it again from the cached requests.
    waitingForRandomOpponent = true;
    GameMethods::RequestRandomOpponent(TessaroConnector::FilePersistantManager::GetCurrentLanguage());
    co_await kChallengeRebuildDelay;
    SetupCellData();
}

void MainTableViewContoller::OnClearAllGamesClicked()
{
    Framewell::MessageChoiceAlertData question(Localize("Remove completed games?"),
                                               Localize("Are you sure you want to remove all completed games?"),
                                               Localize("Remove"), Localize("Cancel"));
    question.OnConfirm = {this, &MainTableViewContoller::ClearGamesConfirmDelegate};
    GetComponentInParent<Framewell::VorlexViewController>(Item())->ShowPopup(question);
}

void MainTableViewContoller::ClearGamesConfirmDelegate()
{
    // No game is deleted here. Only the time of clearing is stored, before the rebuild reads the
    // lists through GameMethods, which owns the key.
    Platform::Preferences::Get().SetLong(GameMethods::kClearDateKey, CommonHelper::ToTicks(Clock::Now()));
    SetupCellData();
}

} // namespace Vorlex
