/*
 * Places one marker on a slider for each entry of a small leaderboard window and tells the player
 * in words what the round changed. SetTournamentData does the preparation: it corrects the
 * climbing state, writes the labels, rebuilds the markers at their old positions and gives each a
 * target from the newly sorted order. Nothing moves until StartAnimations, which therefore has to
 * come after it. The state decides both the comment and which markers look like the leader and the
 * player.
 */
#include "teams/tournament/TournamentStatsViewController.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"
#include "teams/tournament/TournamentClimbingIcon.h"

#include <algorithm>

namespace Vorlex {

using Framewell::Localize;
using Vantorra::TournamentHelper;
using Participant = std::shared_ptr<Vantorra::TournamentParticipant>;

namespace {

/// How much closer together the markers end than they start, when the player's new score comes last in the window.
constexpr qreal kCompression = 0.8;

// Compares user ids, not entries, so both the player's previous best and the new score count as
// the player. It is false when nobody is logged in or the entry has no user.
bool IsPlayer(const Participant& entry)
{
    const auto player = Vantorra::UserMethods::Player();
    return player && entry->user && entry->user->userId == player->userId;
}

// Holds localization keys, not the texts to show. They point to string literals, so copies of the
// struct stay valid.
struct Comment {
    const char* title;
    const char* text;
};

Comment CommentFor(TournamentHelper::ClimbingState state)
{
    using enum TournamentHelper::ClimbingState;
    switch (state) {
    case Alone:
    case PassedLeader:
        return {"TOURNAMENT_ROUND_SUMMARY_NEW_LEADER_TITLE", "TOURNAMENT_ROUND_SUMMARY_NEW_LEADER_TEXT"};
    case PassedMyself:
        return {"TOURNAMENT_ROUND_SUMMARY_PASSED_GHOST_TITLE", "TOURNAMENT_ROUND_SUMMARY_PASSED_GHOST_TEXT"};
    case PassedOpponent:
        return {"TOURNAMENT_ROUND_SUMMARY_PASSED_OPPONENT_TITLE", "TOURNAMENT_ROUND_SUMMARY_PASSED_OPPONENT_TEXT"};
    case PassedMyselfLeader:
        return {"TOURNAMENT_ROUND_SUMMARY_BETTER_LEADER_TITLE", "TOURNAMENT_ROUND_SUMMARY_BETTER_LEADER_TEXT"};
    // Leaves the switch for the return below, which also catches a value outside the enumeration.
    case Unchanged:
        break;
    }
    return {"TOURNAMENT_ROUND_SUMMARY_NOT_PASSED_TITLE", "TOURNAMENT_ROUND_SUMMARY_NOT_PASSED_TEXT"};
}

/// The climb was worked out against today's leaderboard as it was before the round, which before the first round of a
/// tournament is not even loaded; the place beside it comes from the leaderboard that the round's answer brought. A
/// player whom that puts behind somebody keeps what the round did, without the lead.
TournamentHelper::ClimbingState WithoutALeadThePlaceDenies(TournamentHelper::ClimbingState state)
{
    using enum TournamentHelper::ClimbingState;
    // In first place the state stands as it is. At placement 3, PassedLeader becomes
    // PassedOpponent, which changes the comment and also keeps BuildMarkers from treating the
    // player as leading.
    if (TournamentHelper::GetMeDailyPlacement() == 0)
        return state;
    switch (state) {
    // Alone means that nobody was overtaken, so without the lead there is no climb left to report.
    case Alone:
        return Unchanged;
    case PassedLeader:
        return PassedOpponent;
    case PassedMyselfLeader:
        return PassedMyself;
    default:
        return state;
    }
}

} // namespace

void TournamentStatsViewController::SetTournamentData(ClimbingState state, const Vantorra::Leaderboard& window)
{
    // Must come first, since BuildMarkers and SetCommentText both read m_state.
    m_state = WithoutALeadThePlaceDenies(state);
    SetTexts();
    DestroyMarkers();
    m_placements = window;
    // BuildMarkers looks at the last entry, which an empty window does not have.
    if (!m_placements.empty())
        BuildMarkers();
    SetCommentText();
}

void TournamentStatsViewController::SetTexts()
{
    m_youAreAt->SetText(Localize("TOURNAMENT_ROUND_SUMMARY_YOU_ARE_AT"));
    m_currentPlace->SetText(Localize("TOURNAMENT_ROUND_SUMMARY_PLACE_X", TournamentHelper::GetMeDailyPlacement() + 1));
    m_totalPlaces->SetText(
        Localize("TOURNAMENT_ROUND_SUMMARY_OF_X_TODAY", TournamentHelper::GetNumberOfParticipants() + 1));
}

void TournamentStatsViewController::DestroyMarkers()
{
    for (const QPointer<QQuickItem>& marker : m_playerIndicators)
        Engine::Destroy(marker.data());
    m_playerIndicators.clear();
}

void TournamentStatsViewController::BuildMarkers()
{
    // The first entry starts at the right end and the last at 0. With a width of 300 and 4 entries
    // the step is 100 and the starts are 300, 200, 100 and 0. A single entry has step 0, which
    // avoids dividing by zero.
    const int count = static_cast<int>(m_placements.size());
    const qreal width = m_sliderContent->width();
    const qreal step = count > 1 ? width / (count - 1) : 0;
    const auto start = [&](int i) { return count > 1 ? (count - 1 - i) * step : 0.0; };
    // Read before the sort below, while the last entry is still the one that came last in the
    // window.
    const bool playerComesLast = IsPlayer(m_placements.back());
    // Takes an index in the sorted order. If the player comes last, the gaps shrink to 0.8 of a
    // step: for a width of 300 and 4 entries the targets are 300, 220, 140 and 60. A lone marker
    // goes from 0 to the middle.
    const auto target = [&](int i) {
        if (count == 1)
            return width / 2;
        return playerComesLast ? width - kCompression * i * step : start(i);
    };
    const bool playerLeads = m_state == ClimbingState::PassedLeader || m_state == ClimbingState::PassedMyselfLeader;

    std::vector<TournamentClimbingIcon*> markers;
    bool metPlayer = false;
    // Goes from the back, so of the player's two entries the one nearer the end is met first and
    // any other becomes the ghost. An entry at the front of a longer window is dressed as leader
    // or player before that test is reached.
    for (int i = count - 1; i >= 0; --i) {
        QQuickItem* item = Engine::Instantiate(m_markerTemplate, m_sliderContent);
        auto* marker = Engine::GetComponent<TournamentClimbingIcon>(item);
        const Participant& entry = m_placements[i];
        if (i == 0 && count > 1) {
            playerLeads ? marker->SetAsPlayer(entry) : marker->SetAsLeader(entry);
        } else if (!IsPlayer(entry)) {
            marker->SetAsOpponent(entry);
        } else if (!std::exchange(metPlayer, true)) {
            // std::exchange returns the old value and leaves true behind, so this branch runs once
            // per build.
            playerLeads ? marker->SetAsLeader(entry) : marker->SetAsPlayer(entry);
        } else {
            marker->SetAsGhostPlayer(entry);
        }
        marker->SetPosition(start(i));
        m_playerIndicators.emplace_back(item);
        markers.push_back(marker);
    }

    // Equal scores keep no particular order.
    std::ranges::sort(m_placements, Vantorra::TournamentParticipantDailyComparer());
    // Looks for the very same entry by its shared pointer. A search by user would mix up the
    // player's two entries, which have the same id.
    for (TournamentClimbingIcon* marker : markers) {
        const auto sorted = std::ranges::find(m_placements, marker->participant);
        marker->targetPosition = target(static_cast<int>(sorted - m_placements.begin()));
    }
}

void TournamentStatsViewController::SetCommentText()
{
    const Comment comment = CommentFor(m_state);
    m_comment->SetText(Localize(comment.title));
    m_commentTiny->SetText(Localize(comment.text));
}

void TournamentStatsViewController::StartAnimations()
{
    for (TournamentClimbingIcon* marker : Markers())
        marker->AnimateMove();
}

std::vector<TournamentClimbingIcon*> TournamentStatsViewController::Markers() const
{
    std::vector<TournamentClimbingIcon*> markers;
    for (const QPointer<QQuickItem>& item : m_playerIndicators) {
        if (item)
            markers.push_back(Engine::GetComponent<TournamentClimbingIcon>(item));
    }
    return markers;
}

} // namespace Vorlex
