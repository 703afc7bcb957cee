/*
 * Holds the player's current tournament next to two sorted lists of its participants, one by day
 * and one by week. A tournament arrives from the cache at login, from a server answer or from a
 * local change, and TakeTournament or GetTournamentsFromCache then stores it and rebuilds both
 * lists. Playing a round and claiming a prize change the local data first and then send a request,
 * whose answer replaces the local result. A caller that swaps the tournament through SetTournament
 * alone has to call UpdateLeaderboards itself.
 */
#include "gameserver/api/tournaments/TournamentMethods.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Numbers.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentRequests.h"
#include "gameserver/api/users/UserMethods.h"

#include <algorithm>

namespace Vantorra {
namespace {

struct HeldTournament {
    std::shared_ptr<Tournament> tournament;
    Leaderboard daily;
    Leaderboard weekly;
};

struct TournamentEvents {
    TournamentMethods::TournamentEvent refreshed;
};

HeldTournament& Held()
{
    return Methods::PlayerState<HeldTournament>();
}

// Adds only the gain over the day's best to the total. With a best of 40 in a total of 100, a
// round of 55 gives 100 + 55 - 40 = 115 and a new best of 55; a round of 40 or less changes
// nothing. The entry is edited in place, so the tournament is taken again to cache it and re-sort
// the lists.
void ImproveDailyBest(const std::shared_ptr<Tournament>& tournament, qint64 userId, int score)
{
    const auto entry = FindParticipant(tournament->participants.Items(), userId);
    if (!entry || entry->stats.dailyScore >= score)
        return;
    // In 64 bits, where the server's figures cannot overflow, and then held within the score's range.
    entry->stats.score =
        Framewell::Numbers::ClampedTo<int>(qint64{entry->stats.score} + score - entry->stats.dailyScore);
    entry->stats.dailyScore = score;
    TournamentMethods::TakeTournament(tournament);
}

// The id matters beyond this function: PlayTournamentRound reads it back from the held tournament,
// so the first round goes to the server under `kLocalId`.
std::shared_ptr<Tournament> LocalTournament(const VorlexSessionUser& player, int score)
{
    auto tournament = std::make_shared<Tournament>();
    tournament->tournamentId = Tournament::kLocalId;
    tournament->startDate = CommonMethods::timeStamp();
    tournament->participants.push_back(TournamentHelper::CreateParticipantFromScore(player, score));
    return tournament;
}

// The prize hangs on the weekly entry of the held tournament, so this has to run before a claim's
// answer replaces it. Without an entry, a reward or a cached wallet nothing is credited, yet the
// claim is still sent.
void CreditPrizeLocally()
{
    const auto entry = TournamentHelper::GetMyWeeklyTournamentParticipant();
    const auto wallet = CommerceMethods::GetCachedCommerceWalletCoins();
    if (!entry || !entry->reward || !wallet)
        return;
    wallet->amount = Framewell::Numbers::SaturatingSum(wallet->amount, entry->reward->amount);
    CommerceMethods::OnWalletUpdated(wallet);
}

} // namespace

void TournamentMethods::Init()
{
    // Init runs for every login, but the listener must be added once, or each answer would raise
    // the event several times. The lambda reads the tournament when an answer arrives, not now.
    if (IsFirstRegistration("TournamentMethods")) {
        QueueExecutor().ListenToRequests<RequestPlayTournamentRound, RequestRefreshCache, RequestClaimTournamentPrice>(
            TessaroConnector::ResponseListener::Unowned([] { TournamentRefreshedEvent().Raise(tournament()); }));
    }
    // Emptied by hand, because UpdateLeaderboards leaves the old lists alone when the cache yields
    // no tournament.
    dailyLeaderboard().clear();
    weeklyLeaderboard().clear();
    if (const auto player = UserMethods::Player())
        GetTournamentsFromCache(player->tournamentId);
}

std::shared_ptr<Tournament> TournamentMethods::tournament()
{
    return Held().tournament;
}

void TournamentMethods::SetTournament(std::shared_ptr<Tournament> tournament)
{
    Held().tournament = std::move(tournament);
}

// What DoCache returns is held, so callers read the result back through `tournament()` instead of
// reusing their argument.
void TournamentMethods::TakeTournament(const std::shared_ptr<Tournament>& tournament)
{
    SetTournament(Cache().DoCache(tournament));
    UpdateLeaderboards();
}

std::shared_ptr<Tournament> TournamentMethods::GetTournamentsFromCache(qint64 tournamentId)
{
    SetTournament(Cache().GetCacheEntry<Tournament>(tournamentId));
    UpdateLeaderboards();
    return tournament();
}

Leaderboard& TournamentMethods::dailyLeaderboard()
{
    return Held().daily;
}

Leaderboard& TournamentMethods::weeklyLeaderboard()
{
    return Held().weekly;
}

void TournamentMethods::UpdateLeaderboards()
{
    HeldTournament& held = Held();
    // Participants that are not present also leave the former lists standing.
    if (!held.tournament || !held.tournament->participants.IsPresent())
        return;
    // The lists are copies but the participants in them are shared, so an edited score shows at
    // once while its place changes only here.
    held.daily = held.weekly = held.tournament->participants.Items();
    // Stable, so that equal scores keep the order by which the server gave out the prizes.
    std::ranges::stable_sort(held.daily, TournamentParticipantDailyComparer());
    std::ranges::stable_sort(held.weekly, TournamentParticipantWeeklyComparer());
}

TournamentMethods::TournamentEvent& TournamentMethods::TournamentRefreshedEvent()
{
    return State<TournamentEvents>().refreshed;
}

void TournamentMethods::RegisterListener(TournamentEvent::Handler callback)
{
    TournamentRefreshedEvent().Subscribe(std::move(callback));
}

// Without a player nothing is sent and the receiver is not called.
void TournamentMethods::PlayTournamentRound(const GameRoundResult& result,
                                            const RequestReceiver<GameResponse>& receiver)
{
    const auto player = UserMethods::Player();
    if (!player)
        return;
    if (const auto held = tournament())
        ImproveDailyBest(held, player->userId, result.Score);
    else
        TakeTournament(LocalTournament(*player, result.Score));

    RequestPlayTournamentRound request;
    request.round.SetResult(result, true);
    request.round.languageId = TessaroConnector::FilePersistantManager::GetCurrentLanguage();
    // Relies on the branch above having left a tournament held, either the earlier one or the
    // local one.
    request.tournamentId = tournament()->tournamentId;
    request.score = result.Score;
    request.xpGained = result.Experience;
    request.inkGained = result.Ink;
    Send(std::move(request), [receiver](const std::shared_ptr<GameResponse>& answer) {
        // An answer without a tournament keeps the local result. Taking it comes before the
        // receiver, which can then read the new leaderboards.
        if (answer->tournament)
            TakeTournament(answer->tournament);
        receiver(answer, nullptr);
    });
}

void TournamentMethods::ClaimTournamentPrice(const RequestReceiver<Tournament>& receiver)
{
    CreditPrizeLocally();

    RequestClaimTournamentPrice request;
    request.tournamentId = tournament() ? tournament()->tournamentId : Tournament::kLocalId;
    Send(std::move(request), [receiver](const std::shared_ptr<Tournament>& answer) {
        // The answer is itself a Tournament, but the one to hold next is nested in its
        // `tournament` field.
        TakeTournament(answer->tournament);
        receiver(tournament(), nullptr);
    });
}

} // namespace Vantorra
