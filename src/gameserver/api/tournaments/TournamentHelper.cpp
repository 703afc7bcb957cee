/*
 * Answers questions about the current tournament and builds the short list that shows the player
 * climbing a leaderboard with a new score. Placements are zero-based positions, and the first
 * entry is taken as the leader. GetPlacementWindow ties the pieces together: it makes a
 * participant from the new score, finds the player's present placement, classifies the climb and
 * picks the neighbours to show. The leaderboards come from TournamentMethods or the caller and are
 * not changed here.
 */
#include "gameserver/api/tournaments/TournamentHelper.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Numbers.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "gameserver/api/users/UserMethods.h"

#include <algorithm>

namespace Vantorra {
namespace {

using Participant = std::shared_ptr<TournamentParticipant>;
using ClimbingState = TournamentHelper::ClimbingState;

/// Null while tournaments are not available to the player.
std::shared_ptr<Tournament> AvailableTournament()
{
    return TournamentHelper::isTournamentAvailable() ? TournamentMethods::tournament() : nullptr;
}

Participant PlayerOn(const Leaderboard& leaderboard)
{
    const auto player = UserMethods::Player();
    return player ? FindParticipant(leaderboard, player->userId) : nullptr;
}

int PlayersPlacement(const Leaderboard& leaderboard)
{
    const auto player = UserMethods::Player();
    return player ? TournamentHelper::GetUserPlacement(player->userId, leaderboard) : 0;
}

// Compares the new score with the leader first, then with the player's present entry. With a
// leader at 900, a score of 950 passes the leader, or the player themselves if they lead. With the
// player's entry at 500, a score of 600 is PassedMyself and 500 is Unchanged.
ClimbingState ClimbOf(const TournamentParticipant& climber, const Leaderboard& leaderboard, int placement)
{
    if (leaderboard.empty())
        return ClimbingState::Alone;
    const TournamentParticipant& leader = *leaderboard.front();
    if (leader.stats.dailyScore < climber.stats.dailyScore)
        return leader.user->userId == climber.user->userId ? ClimbingState::PassedMyselfLeader
                                                           : ClimbingState::PassedLeader;
    // The placement must come from this same leaderboard, or the index may be out of range. A
    // player who is not listed has placement 0, so this compares with the leader, whom the test
    // above has shown not to be beaten, and gives Unchanged.
    const bool passedOwnBest = leaderboard[placement]->stats.dailyScore < climber.stats.dailyScore;
    return passedOwnBest ? ClimbingState::PassedMyself : ClimbingState::Unchanged;
}

Leaderboard WindowAround(const Participant& climber, const Leaderboard& leaderboard, int placement)
{
    if (leaderboard.empty())
        return {climber};
    const Participant& leader = leaderboard.front();
    // The stricter test has to come first, as a placement above 1 also passes the next one.
    // Placement 3 gives the leader, entry 2, the player's old entry 3 and the climber; placement 1
    // gives the leader, the old entry and the climber.
    if (TournamentHelper::HasMultipleOpponentsAhead(placement, leaderboard))
        return {leader, leaderboard[placement - 1], leaderboard[placement], climber};
    if (TournamentHelper::HasOpponentAhead(placement, leaderboard))
        return {leader, leaderboard[placement], climber};
    if (!TournamentHelper::HasOpponentBelow(placement, leaderboard))
        return {leader, climber};
    // HasOpponentBelow has made sure that this index exists. If the next entry has 300, a climber
    // with 400 goes before it and one with 300 goes after it.
    const Participant& next = leaderboard[placement + 1];
    if (climber->stats.dailyScore > next->stats.dailyScore)
        return {leader, climber, next};
    return {leader, next, climber};
}

} // namespace

bool TournamentHelper::isTournamentAvailable()
{
    return GameConfigurationMethods::IsFeatureAvailable(GameFeature::Tournaments) && UserMethods::Player()
        && UserMethods::IsLoggedIn();
}

bool TournamentHelper::IsTournamentPending()
{
    // Available but not held yet, which tells it apart from a tournament that has finished.
    return isTournamentAvailable() && !TournamentMethods::tournament();
}

bool TournamentHelper::IsTournamentActive()
{
    const auto tournament = AvailableTournament();
    return tournament && tournament->state != Tournament::kFinishedState;
}

bool TournamentHelper::IsTournamentFinished()
{
    const auto tournament = AvailableTournament();
    // Once the reward is claimed, the tournament counts as neither active nor finished.
    return tournament && tournament->state == Tournament::kFinishedState
        && !TessaroConnector::FilePersistantManager::IsTournamentRewardClaimed(tournament->tournamentId);
}

int TournamentHelper::GetCurrentDay()
{
    const auto tournament = TournamentMethods::tournament();
    return tournament ? CommonHelper::GetCurrentDay(tournament->startDate) : 1;
}

std::chrono::milliseconds TournamentHelper::GetRemainingTimeSpan()
{
    const auto tournament = TournamentMethods::tournament();
    // Without a tournament the full length is given, in line with GetCurrentDay, which answers day
    // 1.
    if (!tournament)
        return std::chrono::days(kDays);
    using namespace Framewell::Numbers;
    // Saturating arithmetic keeps extreme dates at the limits instead of overflowing. The result
    // turns negative after the end: start 1000 and duration 5000 end at 6000, so at 7000 it is
    // -1000.
    const qint64 end = SaturatingSum(tournament->startDate, tournament->duration);
    return std::chrono::milliseconds(SaturatingDifference(end, CommonHelper::GetCurrentUnixTimeInMilliSeconds()));
}

int TournamentHelper::GetUserPlacement(qint64 userId, const Leaderboard& leaderboard)
{
    // A user who is not listed yields a null participant, which the search does not find, so the
    // result is 0, the same as for the leader. Callers that must tell the two apart need the
    // participant lookup instead.
    const auto found = std::ranges::find(leaderboard, FindParticipant(leaderboard, userId));
    return found == leaderboard.end() ? 0 : static_cast<int>(found - leaderboard.begin());
}

int TournamentHelper::GetMeDailyPlacement()
{
    return PlayersPlacement(TournamentMethods::dailyLeaderboard());
}

int TournamentHelper::GetMeWeeklyPlacement()
{
    return PlayersPlacement(TournamentMethods::weeklyLeaderboard());
}

int TournamentHelper::GetNumberOfParticipants()
{
    const auto tournament = TournamentMethods::tournament();
    return tournament ? static_cast<int>(tournament->participants.size()) : 0;
}

Participant TournamentHelper::GetMyDailyTournamentParticipant()
{
    return PlayerOn(TournamentMethods::dailyLeaderboard());
}

Participant TournamentHelper::GetMyWeeklyTournamentParticipant()
{
    return PlayerOn(TournamentMethods::weeklyLeaderboard());
}

Participant TournamentHelper::CreateParticipantFromScore(const VorlexSessionUser& user, int score)
{
    auto participant = std::make_shared<TournamentParticipant>();
    participant->user = VorlexUser::LikenessOf(user);
    participant->user->facebookId = user.facebookId;
    participant->user->ranking = user.ranking;
    // Fields not named here take their defaults; the new score goes into dailyScore, the one that
    // the climb compares.
    participant->stats = {.oldPosition = TournamentStats::kNoPosition, .dailyScore = score};
    // Gives the participant a default reward, so the optional is not empty.
    participant->reward.emplace();
    return participant;
}

Participant TournamentHelper::CreateParticipantFromParticipant(const TournamentParticipant& participant)
{
    auto copy = std::make_shared<TournamentParticipant>(participant);
    // Clears the overall score in the copy; dailyScore stays.
    copy->stats.score = 0;
    return copy;
}

bool TournamentHelper::HasOpponentBelow(int placement, const Leaderboard& leaderboard)
{
    // The signed size matters for an empty leaderboard: 0 < -1 is false, whereas an unsigned size
    // would wrap round to a huge number.
    return placement < std::ssize(leaderboard) - 1;
}

bool TournamentHelper::HasOpponentAhead(int placement, const Leaderboard& /*leaderboard*/)
{
    return placement > 0;
}

bool TournamentHelper::HasMultipleOpponentsAhead(int placement, const Leaderboard& /*leaderboard*/)
{
    // A zero-based placement equals the number of entries ahead, so 1 means just the leader and 2
    // is the first with several.
    return placement > 1;
}

int TournamentHelper::GetDailyPlacementFromScore(int score, const Leaderboard& leaderboard)
{
    const auto isBetter = [score](const Participant& entry) { return entry->stats.dailyScore > score; };
    return static_cast<int>(std::ranges::find_if(leaderboard, isBetter) - leaderboard.begin());
}

Leaderboard TournamentHelper::GetPlacementWindow(ClimbingState& state, int newScore, const Leaderboard& leaderboard)
{
    // Set before the early return, so the caller's variable has a defined value even when there is
    // no player.
    state = ClimbingState::Unchanged;
    const auto player = UserMethods::Player();
    if (!player)
        return {};

    const Participant climber = CreateParticipantFromScore(*player, newScore);
    // This is the placement before the new score counts, so the window can show the old entry and
    // the climber side by side.
    const int placement = PlayersPlacement(leaderboard);
    state = ClimbOf(*climber, leaderboard, placement);
    Leaderboard window = WindowAround(climber, leaderboard, placement);
    // The window gets copies, because the entries are shared with the leaderboard and clearing
    // their score in place would change it there too.
    for (Participant& entry : window)
        entry = CreateParticipantFromParticipant(*entry);
    return window;
}

} // namespace Vantorra
