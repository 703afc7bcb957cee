// The half of the team-play API that talks to the server.

#include "connector/environment/FilePersistantManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/teams/HeldTeam.h"
#include "gameserver/api/teams/TeamRequests.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/native/Preferences.h"

namespace Vantorra {
namespace {

using namespace TessaroConnector;
using ResultReceiver = TeamplayMethods::ResultReceiver;

// Works for any request type with a teamId field; the other fields keep their defaults.
template <class R>
R AboutTeam(qint64 teamId)
{
    R request;
    request.teamId = teamId;
    return request;
}

template <class R>
R AboutMember(qint64 teamId, qint64 memberId)
{
    R request = AboutTeam<R>(teamId);
    request.memberId = memberId;
    return request;
}

RequestReadTeamLeague AboutLeague(qint64 leagueId)
{
    RequestReadTeamLeague request;
    request.leagueId = leagueId;
    return request;
}

/// Hands one member of the answer to the receiver.
template <class T>
ResultReceiver Picking(std::shared_ptr<T> TeamResult::*member, const RequestReceiver<T>& receiver)
{
    // The lambda holds the receiver and the member pointer by value, because it runs after this
    // function has returned.
    return ResultReceiver::Unowned([member, receiver](const std::shared_ptr<TeamResult>& result, ErrorPtr error) {
        // The error is tested first, so the result is not touched when a request has failed. A
        // successful answer whose wanted field is null is turned into an error here.
        if (!error && !((*result).*member)) {
            error = ConnectorError::AnswerLacks(QString(T::kClassName.data()));
        }
        // The receiver gets either the value or an error, never both.
        receiver(error ? nullptr : (*result).*member, error);
    });
}

/// The receiver hears of a successful answer once `take` has dealt with it.
template <class R>
void SendAndTake(R request, void (*take)(TeamResult&), const ResultReceiver& receiver = {})
{
    // Taking comes first, so a receiver that asks TeamplayMethods for the team or game already
    // sees this answer. Since take may change the result, the receiver sees those changes too, as
    // with the archived league in ApplyClaim.
    const auto onAnswer = [take, receiver](const std::shared_ptr<TeamResult>& result) {
        take(*result);
        receiver(result, nullptr);
    };
    Methods::Send(std::move(request), onAnswer, receiver);
}

void Apply(TeamResult& result)
{
    HeldTeam::Get().Apply(result);
}

// For answers that bring the player into a team, by creating or joining one. The user in the
// answer is preferred as the source of the team details; otherwise they are put together from the
// team. With neither, just the held state is updated.
void ApplyAdmission(TeamResult& result)
{
    if (result.user)
        HeldTeam::SetPlayersTeam(result.user->teamDetails);
    else if (const auto& team = result.team)
        HeldTeam::SetPlayersTeam(TeamDetails{team->teamId, team->name, team->icon, team->division});
    Apply(result);
}

void ApplyDeparture(TeamResult& result)
{
    // An answer that was already on its way may have brought the team back.
    HeldTeam::Get().Leave();
    // Follows Leave, so that the server's word on the player's team is the one that stands. The
    // answer is not passed to Apply, which keeps its team and league out of what is held.
    if (result.user)
        HeldTeam::SetPlayersTeam(result.user->teamDetails);
    TeamplayMethods::ClearTeamGame();
}

void ApplyClaim(TeamResult& result)
{
    // ClaimLeaguePrice has already dropped the archived league. Left in the answer, it could be
    // held again and CanClaimReward would offer the same reward once more.
    result.archivedLeague = nullptr;
    Apply(result);
}

// Moves on to the next round, or closes the game after the last one. If kRoundCount were 3, going
// from index 0 to 1 would return early, while going from 2 to 3 would set the index back to 2 and
// finish the game.
void AdvanceRound(TeamGame& game)
{
    if (++game.round < Game::kRoundCount)
        return;
    // Keeps the index on a real round, since CurrentRound and HasActiveTeamGame still use it after
    // the end.
    game.round = Game::kRoundCount - 1;
    game.state = GameState::FINISHED;
    // The total is rebuilt from the rounds, so whatever stood there before is not counted twice.
    game.player1Score = 0;
    for (const auto& round : game.rounds)
        game.player1Score += round->player1Score;
}

} // namespace

void TeamplayMethods::ReadMyTeam(const RequestReceiver<Team>& receiver)
{
    // A player read afresh may say that they are in no team before the team says why; the team held is read then.
    qint64 teamId = team() ? team()->teamId : 0;
    if (TeamplayHelper::IsInTeam())
        teamId = UserMethods::Player()->teamDetails->teamId;
    // Neither the player nor the held team gives a usable id, so there is nothing to ask for.
    if (teamId <= 0)
        return;
    SendAndTake(AboutTeam<RequestReadTeam>(teamId), Apply, Picking(&TeamResult::team, receiver));
}

void TeamplayMethods::ReadMyLeague(const RequestReceiver<TeamLeague>& receiver)
{
    if (TeamplayHelper::IsTeamFetched() && team()->leagueId != Team::kNoLeague)
        SendAndTake(AboutLeague(team()->leagueId), Apply, Picking(&TeamResult::league, receiver));
}

void TeamplayMethods::ReadTeam(qint64 teamId, const RequestReceiver<Team>& receiver)
{
    // Queued without a take step, so another team's data never replaces the player's own.
    // ListenToAnswers still listens for this request type, so team listeners may be called with an
    // unchanged team.
    QueueExecutor().QueueRequest(AboutTeam<RequestReadTeam>(teamId), Picking(&TeamResult::team, receiver));
}

void TeamplayMethods::ReadLeague(qint64 leagueId, const RequestReceiver<TeamLeague>& receiver)
{
    QueueExecutor().QueueRequest(AboutLeague(leagueId), Picking(&TeamResult::league, receiver));
}

void TeamplayMethods::RequestAvailableTeams(int gameLanguage, int ranking, const ResultReceiver& receiver)
{
    RequestRequestAvailableTeams request;
    request.gameLanguage = gameLanguage;
    request.ranking = ranking;
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void TeamplayMethods::FindTeam(const QString& teamName, const ResultReceiver& receiver)
{
    RequestFindTeam request;
    request.teamName = teamName;
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void TeamplayMethods::CreateTeam(const Team& team, const ResultReceiver& receiver)
{
    RequestCreateTeam request;
    request.team = team;
    SendAndTake(std::move(request), ApplyAdmission, receiver);
}

void TeamplayMethods::UpdateTeam(const Team& team, const ResultReceiver& receiver)
{
    RequestUpdateTeam request;
    request.team = team;
    SendAndTake(std::move(request), Apply, receiver);
}

void TeamplayMethods::JoinTeam(qint64 teamId, const ResultReceiver& receiver)
{
    SendAndTake(AboutTeam<RequestJoinTeam>(teamId), ApplyAdmission, receiver);
}

void TeamplayMethods::AutoJoinTeam(const std::vector<qint64>& teamIds, const ResultReceiver& receiver)
{
    if (!teamIds.empty())
        JoinTeam(teamIds.front(), receiver);
}

void TeamplayMethods::LeaveTeam(qint64 teamId, const ResultReceiver& receiver)
{
    // The team is given up before the server answers, and ApplyDeparture does it again. The id is
    // passed by value, so dropping the held team does not affect the request below.
    HeldTeam::Get().Leave();
    SendAndTake(AboutTeam<RequestLeaveTeam>(teamId), ApplyDeparture, receiver);
}

void TeamplayMethods::KickFromTeam(qint64 teamId, qint64 memberId, const ResultReceiver& receiver)
{
    SendAndTake(AboutMember<RequestKickFromTeam>(teamId, memberId), Apply, receiver);
}

void TeamplayMethods::ResignCaptain(qint64 teamId, qint64 memberId, const ResultReceiver& receiver)
{
    SendAndTake(AboutMember<RequestResignCaptain>(teamId, memberId), Apply, receiver);
}

void TeamplayMethods::InviteToTeam(qint64 friendId, const ResultReceiver& receiver)
{
    RequestInviteUser request;
    request.friendId = friendId;
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void TeamplayMethods::SendTeamChatMessage(qint64 teamId, const QString& message)
{
    auto request = AboutTeam<RequestSendTeamChatMessage>(teamId);
    request.chatMessage = message;
    SendAndTake(std::move(request), Apply);
}

void TeamplayMethods::MarkTeamChatRead()
{
    // Stored as decimal text in milliseconds, the form that GetNumberOfUnreadChatMessages parses.
    Platform::Preferences::Get().SetString(kChatReadKey,
                                           QString::number(CommonHelper::GetCurrentUnixTimeInMilliSeconds()));
}

void TeamplayMethods::ClaimLeaguePrice()
{
    // Returns before anything is dropped, so without a held team the reward stays claimable.
    if (!team())
        return;
    // Dropped before sending, so CanClaimReward turns false at once. A caller that credits the
    // coins has to read GetRewardAmount before this call.
    SetArchivedLeague(nullptr);
    SendAndTake(AboutTeam<RequestClaimTeamLeaguePrice>(team()->teamId), ApplyClaim);
}

void TeamplayMethods::RequestTeamGame(const ResultReceiver& receiver)
{
    if (!TeamplayHelper::IsTeamFetched())
        return;
    RequestRequestTeamGame request;
    request.gameLanguage = team()->language;
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void TeamplayMethods::AcceptTeamGame(const std::shared_ptr<Vantorra::TeamGame>& game, int betAmount,
                                     const RequestReceiver<Vantorra::TeamGame>& receiver)
{
    if (!game || !TeamplayHelper::IsTeamFetched())
        return;
    // The stake leaves the balance right away: a bet of 50 changes the chips by -50.
    CommerceMethods::UpdateChipsLocally(-betAmount);
    game->betAmount = betAmount;
    // The caller's own game object is changed, not a copy. The bet and player 1 are set before the
    // game is held and sent, so both carry them.
    TeamplayHelper::AddPlayerToTeamGame(*game);
    HeldTeam::Get().HoldGame(game);

    RequestAcceptTeamGame request;
    request.game = game;
    request.betAmount = betAmount;
    SendAndTake(std::move(request), Apply, Picking(&TeamResult::game, receiver));
}

void TeamplayMethods::PlayTeamplayRound(const GameRoundResult& result,
                                        const RequestReceiver<Vantorra::TeamGame>& receiver)
{
    const auto game = TeamGame();
    // Fetched before AdvanceRound moves the index, so it still refers to the played round when the
    // request is built.
    const auto round = game ? game->CurrentRound() : nullptr;
    if (!round)
        return;

    UserMethods::AddExperienceLocally(result.Experience);
    // The result has to be in the round before AdvanceRound, which adds up the scores of all
    // rounds after the last one.
    round->SetResult(result, true);
    round->languageId = FilePersistantManager::GetCurrentLanguage();
    round->gameId = game->id;
    AdvanceRound(*game);
    HeldTeam::Get().HoldGame(game);

    RequestPlayTeamplayRound request;
    request.round = *round;
    request.xpGained = round->xpGained;
    request.inkGained = round->inkGained;
    SendAndTake(std::move(request), Apply, Picking(&TeamResult::game, receiver));
}

void TeamplayMethods::ClearTeamGame()
{
    // Both the held game and its cache entry go; a leftover entry could come back with the next
    // restore.
    HeldTeam::Get().game = nullptr;
    Cache().ClearCacheEntry<Vantorra::TeamGame>(Vantorra::TeamGame::kCacheIdentifier);
}

} // namespace Vantorra
