/*
 * Fills one home card from a cell kind and, for game cards, a game. SetCell stores both, clears
 * the optional badges, and lets SetCellData pick the filler for the kind. The fillers pass their
 * picture and texts down through SetStatus, SetOpponent and SetTexts, and set a badge only when
 * they have something for it. That works because SetCell has cleared the badges first, so a filler
 * must not be run without it on a card that was filled before. A tap hands the stored kind and
 * game back through onCellClicked.
 */
#include "home/cards/GameCardCellController.h"

#include "account/pictures/AvatarFlagResources.h"
#include "framework/core/Debug.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/model/games/GameHelper.h"
#include "home/cards/PlayerNames.h"
#include "home/main/MainTableViewContoller.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;
using Framewell::LocalizeCount;

namespace {

/// What the server sends for a language or a time that it does not know.
constexpr int kUnknown = -1;

// The picture of the player's team by its icon, or the default one while there is no team.
QString TeamShirt()
{
    const auto team = TeamplayMethods::team();
    return team ? AvatarFlagResources::GetTeamAvatarFromId(team->icon) : AvatarFlagResources::GetDefaultTeamAvatar();
}

} // namespace

void GameCardCellController::SetCell(GamePtr game, CellKind cellKind)
{
    m_game = std::move(game);
    m_cellKind = cellKind;
    // isTappable and callsToPlay are computed from m_cellKind, so the kind must be stored before
    // this signal makes bindings read them again.
    emit cellKindChanged();

    // A card can be filled more than once, and the fillers skip badges they have no value for.
    // Without this reset a tournament card could keep the flag or level of the game shown before
    // it. Picture and texts need no reset, as each filler writes them.
    m_flag->SetSource({});
    for (Engine::Label* badge : {m_levelText, m_chatNotification, m_lastUpdated})
        badge->SetText({});
    Engine::SetActive(m_spinningLoader, false);
    SetCellData();
}

void GameCardCellController::SetCellData()
{
    switch (m_cellKind) {
    case CellKind::YourTurnGames:
        return SetRunningGame("Ready to play round X");
    case CellKind::WaitingGames:
        return SetRunningGame("Round X, opponents turn");
    case CellKind::FinishedGames:
        return SetFinishedGame();
    case CellKind::PendingInvitation:
        return SetPendingInvitations();
    case CellKind::WaitingRandomOpponent:
        return SetStatus(AvatarFlagResources::randomOpponentAvatar, Localize("Waiting for random opponent"));
    case CellKind::ChallengeRandomOpponent:
        return SetStatus(AvatarFlagResources::randomOpponentAvatar, Localize("MAIN_RANDOM_OPPONENT_CELL_TITLE_2"),
                         Localize("MAIN_RANDOM_OPPONENT_CELL_SUBTITLE_2"));
    case CellKind::TournamentPending:
    case CellKind::TournamentActive:
    case CellKind::TournamentFinished:
        return SetTournament();
    case CellKind::TeamPlayNoTeam:
        return SetStatus(AvatarFlagResources::defaultTeamAvatar, Localize("TEAM_MAIN_CELL_TITLE"),
                         Localize("TEAM_MAIN_CELL_SUBTITLE"));
    case CellKind::TeamPlayHasTeam:
        return SetOwnTeam();
    case CellKind::TeamPlayActiveGame:
        return SetTeamGame();
    case CellKind::TeamPlayClaimReward:
        return SetStatus(TeamShirt(), Localize("TEAM_MAIN_CELL_TITLE"),
                         LocalizeCount("TOURNAMENT_MENU_CELL_DESCRIPTION_FINISHED", TeamplayHelper::GetRewardAmount()));
    // Kinds without a case, such as the initial Header, are only logged; the picture and texts
    // stay as they were.
    default:
        Framewell::Debug::Log("DEFAULT");
    }
}

// The key must have one placeholder, for the round number. Rounds are stored from 0, so a stored 2
// shows as 3. If there is no current round, the game's own round number is used.
void GameCardCellController::SetRunningGame(const QString& roundKey)
{
    const auto round = m_game->CurrentRound();
    SetTexts(Localize("Playing with X", StrippedName(m_game->Opponent())),
             Localize(roundKey, qint64{round ? round->round : m_game->round} + 1));
    SetOpponent();
    // An unknown language leaves the flag empty, as SetCell made it.
    if (m_game->language != kUnknown)
        m_flag->SetSource(AvatarFlagResources::GetFlagFromLanguage(m_game->language));
    SetLastUpdatedTimeLabel(m_game->lastUpdated);
}

void GameCardCellController::SetFinishedGame()
{
    SetTexts(Localize("Game with X", StrippedName(m_game->Opponent())), GetFinishedGameStateString(*m_game));
    SetOpponent();
}

// Resignation is tested first, because kResignScore is a marker in the score and not a result to
// compare or print. Otherwise the player's score comes first in each text, also after a loss: 2
// against 3 gives "You lost! Score: 2 - 3".
QString GameCardCellController::GetFinishedGameStateString(const Game& game)
{
    const qint64 mine = game.MyScore();
    const qint64 theirs = game.OpponentScore();
    if (game.IsGameResigned()) {
        return Localize(mine == Game::kResignScore ? "MAIN_COMPLETED_GAME_RESIGN_OPPONENT_FORMAT"
                                                   : "REMATCH_ALERT_TITLE_LOST_RESIGN");
    }
    if (mine == theirs)
        return Localize("It's a draw! Score: X - X", mine, theirs);
    return Localize(mine > theirs ? "You won! Score: X - X" : "You lost! Score: X - X", mine, theirs);
}

void GameCardCellController::SetPendingInvitations()
{
    const auto count = MainTableViewContoller::GetPendingInvites().size();
    SetStatus(AvatarFlagResources::pendingAvatar, Localize("Pending game invitations"),
              count > 1 ? LocalizeCount("Waiting for X friends to accept game", count)
                        : Localize("Waiting for 1 friend to accept game"));
}

// Placements count from 0, so 0 shows as 1. The time badge carries the tournament's day here. A
// pending tournament, or a finished one without a reward for the player, keeps the second line
// empty.
void GameCardCellController::SetTournament()
{
    QString standing;
    if (m_cellKind == CellKind::TournamentActive) {
        standing = Localize("TOURNAMENT_MENU_CELL_DESCRIPTION_ACTIVE", TournamentHelper::GetMeDailyPlacement() + 1,
                            TournamentHelper::GetMeWeeklyPlacement() + 1);
        m_lastUpdated->SetText(Localize("TOURNAMENT_MENU_CELL_DAY_X", TournamentHelper::GetCurrentDay()));
    } else if (m_cellKind == CellKind::TournamentFinished) {
        if (const auto me = TournamentHelper::GetMyWeeklyTournamentParticipant(); me && me->reward)
            standing = LocalizeCount("TOURNAMENT_MENU_CELL_DESCRIPTION_FINISHED", me->reward->amount);
    }
    SetStatus(AvatarFlagResources::tournamentAvatar, Localize("TOURNAMENT_MENU_CELL_TITLE"), standing);
}

void GameCardCellController::SetOwnTeam()
{
    // The team may still be null before it is fetched, so this branch returns before anything
    // below reads it.
    if (!TeamplayHelper::IsTeamFetched()) {
        SetStatus(AvatarFlagResources::defaultTeamAvatar, Localize("TEAM_MAIN_CELL_TITLE"));
        Engine::SetActive(m_spinningLoader, true);
        return;
    }
    const auto team = TeamplayMethods::team();
    const auto league = TeamplayMethods::teamLeague();
    // Spins only while a league is still expected: the team names one, but its data has not
    // arrived. A team with kNoLeague has nothing to wait for.
    Engine::SetActive(m_spinningLoader, !league && team->leagueId != Team::kNoLeague);
    if (league)
        m_lastUpdated->SetText(Localize("TOURNAMENT_MENU_CELL_DAY_X", CommonHelper::GetCurrentDay(league->startDate)));

    QString place;
    // The place and the number of teams are two figures, so that a language can put its ordinal after the place.
    if (league && !league->teams.empty() && team->stats)
        place = Localize("TEAM_MAIN_CELL_PLACE_X_OF_Y", team->stats->position, qint64(league->teams.size()));
    SetStatus(TeamShirt(), team->name, place);
    SetChatNotification(TeamplayHelper::GetNumberOfUnreadChatMessages(team->chatConversation));
}

// Needs a running team game. A missing opponent, or one without a username, gives an empty name in
// the title. The round counts from 0 here too.
void GameCardCellController::SetTeamGame()
{
    const auto game = TeamplayMethods::TeamGame();
    const auto opponent = game->Opponent();
    const QString name = opponent ? opponent->username.value_or("") : QString();
    SetStatus(TeamShirt(), Localize("TEAM_MAIN_CELL_TITLE_GAME_WITH_X", name),
              Localize("Ready to play round X", qint64{game->round} + 1));
}

// The main line can contain the name of a player or a team, so it goes through the emoji handling;
// the second line is set as plain text.
void GameCardCellController::SetTexts(const QString& main, const QString& secondary)
{
    Framewell::EmojiTextExtension::DoEmojiText(m_mainText, main);
    m_secondaryText->SetText(secondary);
}

void GameCardCellController::SetStatus(const QString& picture, const QString& main, const QString& secondary)
{
    m_avatarImage->SetImage(picture);
    SetTexts(main, secondary);
}

// Shared by running and finished games, and called after SetTexts because it leaves the texts
// alone. Without an opponent the level shows as 1.
void GameCardCellController::SetOpponent()
{
    const auto opponent = m_game->Opponent();
    m_avatarImage->SetImage(opponent);
    m_levelText->SetText(Framewell::LocalizationManager::Integer(opponent ? opponent->GetLevel() : 1));
    SetChatNotification(Vantorra::GameHelper::GetNumberOfUnreadChatMessages(m_game->chatConversation));
}

// Shows whole hours, cut down and not rounded: 5.9 becomes 5, and anything under an hour 0. A time
// slightly ahead of this device's clock would give negative hours, which the lower bound turns
// into 0. An unknown time leaves the badge empty.
void GameCardCellController::SetLastUpdatedTimeLabel(qint64 lastUpdated)
{
    if (lastUpdated == kUnknown)
        return;
    const double hours = std::max(0.0, CommonMethods::HoursSinceLastUpdate(lastUpdated));
    m_lastUpdated->SetText(Localize("X_HOURS_SHORT", static_cast<qint64>(hours)));
}

// Writes nothing for 0, relying on SetCell to have emptied the badge.
void GameCardCellController::SetChatNotification(int unread)
{
    if (unread > 0)
        m_chatNotification->SetText(Framewell::LocalizationManager::Integer(unread));
}

void GameCardCellController::SetBackground(CellBackground background, int height)
{
    m_cellBackground = background;
    Item()->setHeight(height);
}

bool GameCardCellController::CallsToPlay() const
{
    return m_cellKind == CellKind::YourTurnGames || m_cellKind == CellKind::TeamPlayActiveGame
        || m_cellKind == CellKind::TeamPlayClaimReward || m_cellKind == CellKind::TournamentFinished;
}

// Passes on the kind and game of the last SetCell, so the game can be null for cards that have
// none. The check repeats IsTappable here, so a tap is ignored even if the layout lets it through.
void GameCardCellController::OnClick()
{
    Engine::Shielded([&] {
        if (IsTappable())
            onCellClicked(m_cellKind, m_game);
    });
}

} // namespace Vorlex
