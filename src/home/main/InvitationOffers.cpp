/*
 * Offers pending game and team invitations one popup at a time. ShowGameInvitePopup stores the
 * list and asks about its first entry; the answer goes to the server and removes that sender's
 * entries, and hiding the popup starts again with what remains. The flag _showingInvitePopup keeps
 * a second popup from opening meanwhile. Joining a team ends in either the OnTeamJoined event or
 * an error popup.
 */
#include "home/main/InvitationOffers.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/cards/PlayerNames.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::LocalizationManager;
using Framewell::Localize;

namespace {

qint64 IdOf(const std::shared_ptr<VorlexUser>& user)
{
    return user ? user->userId : 0;
}

// Without an inviting user or their team details, this gives default details, so callers need no
// null check.
TeamDetails InvitingTeam(const Game& invite)
{
    return invite.player1User ? invite.player1User->teamDetails.value_or(TeamDetails{}) : TeamDetails{};
}

} // namespace

void InvitationOffers::ShowGameInvitePopup(std::vector<std::shared_ptr<Game>> invites)
{
    // A list that arrives while a popup is up, or while another view is current, is dropped and
    // not stored.
    if (_showingInvitePopup || invites.empty() || Framewell::NavigationManager::Instance()->CurrentView() != View())
        return;
    m_processedGameInvites = std::move(invites);
    const auto invite = m_processedGameInvites.front();
    if (invite->type != TeamplayHelper::TeamInviteType) {
        OfferGame(*invite);
    } else if (TeamplayHelper::IsTeamPlayEnabledAndUnlocked()) {
        OfferTeam(*invite);
    } else if (UserMethods::IsLoggedIn()) {
        // Only with a session is the level known to be too low.
        GameMethods::DeclineGameInvite(invite->id, invite->language);
        // Removes by invitation id, so other invitations from the same sender stay in the list.
        std::erase_if(m_processedGameInvites, [&](const auto& other) { return other->id == invite->id; });
    }
}

void InvitationOffers::OfferGame(const Game& invite)
{
    const QString body = Localize("X has invited you to a game (Language: X)", StrippedName(invite.Opponent()),
                                  LocalizationManager::LanguageName(invite.language));
    Ask({Localize("Game Invite"), body, Localize("GAME_INVITE_ACCEPT"), Localize("Cancel")},
        &InvitationOffers::InviteToGamePopupDelegate);
}

void InvitationOffers::OfferTeam(const Game& invite)
{
    const QString body =
        Localize("TEAM_INVITE_DIALOG_LANGUAGE", StrippedName(invite.player1User),
                 InvitingTeam(invite).name.value_or(""), LocalizationManager::LanguageName(invite.language));
    Ask({Localize("TEAM_INVITE_TITLE"), body, Localize("JOIN"), Localize("Cancel")},
        &InvitationOffers::InviteToTeamPopupDelegate);
}

void InvitationOffers::Ask(Framewell::MessageChoiceAlertData question, void (InvitationOffers::*answer)(bool))
{
    // Set before the popup is shown, and cleared only in InvitesPopupHidden.
    _showingInvitePopup = true;
    question.OnConfirm = {this, [this, answer] { (this->*answer)(true); }};
    question.OnCancel = {this, [this, answer] { (this->*answer)(false); }};
    question.OnHidden = {this, &InvitationOffers::InvitesPopupHidden};
    View()->ShowPopup(question);
}

void InvitationOffers::InviteToGamePopupDelegate(bool confirm)
{
    if (m_processedGameInvites.empty())
        return;
    // This copy of the pointer keeps the invitation alive while the erase below removes it from
    // the list and still compares against it.
    const auto invite = m_processedGameInvites.front();
    if (confirm)
        GameMethods::AcceptGameInvite(invite->id, invite->language, invite->type);
    else
        GameMethods::DeclineGameInvite(invite->id, invite->language);
    // One answer settles the opponent for this round of questions. With invitations from A, B and
    // A, answering the first leaves only B; the other one from A gets no reply here.
    std::erase_if(m_processedGameInvites,
                  [&](const auto& other) { return IdOf(other->Opponent()) == IdOf(invite->Opponent()); });
}

void InvitationOffers::InviteToTeamPopupDelegate(bool confirm)
{
    if (m_processedGameInvites.empty())
        return;
    const auto invite = m_processedGameInvites.front();
    if (confirm) {
        const auto done = [this](const std::shared_ptr<TeamResult>&, const ErrorPtr& error) {
            JoinTeamDone(error != nullptr);
        };
        // The result arrives later through JoinTeamDone, while the steps below run without waiting
        // for it.
        TeamplayMethods::JoinTeam(InvitingTeam(*invite).teamId, {this, done});
    }
    // The game only carries the invitation, so it goes whatever the answer.
    GameMethods::DeclineGameInvite(invite->id, invite->language);
    std::erase_if(m_processedGameInvites,
                  [&](const auto& other) { return IdOf(other->player1User) == IdOf(invite->player1User); });
}

void InvitationOffers::InvitesPopupHidden()
{
    // The flag has to fall first, or the call below would return at once. The list is passed by
    // value, so the member can be its own source, and an empty list ends the chain.
    _showingInvitePopup = false;
    ShowGameInvitePopup(m_processedGameInvites);
}

void InvitationOffers::JoinTeamDone(bool hasFailed)
{
    if (hasFailed)
        View()->ShowConnectionErrorPopup();
    else
        OnTeamJoined.Raise();
}

Framewell::VorlexViewController* InvitationOffers::View() const
{
    return Engine::GetComponent<Framewell::VorlexViewController>(Item());
}

} // namespace Vorlex
