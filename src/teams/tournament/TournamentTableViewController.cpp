/*
 * Builds a row of participant cards and slides it sideways inside a scroll view. The owner sets
 * the participants and the kind of score and then creates the cards; ResetToStart brings the strip
 * back and ResetTableView destroys the cards. The automatic moves all run through MoveBy, which
 * tweens from wherever the strip stands, and they are written for a strip that stands at its
 * start.
 */
#include "teams/tournament/TournamentTableViewController.h"

#include "gameserver/api/tournaments/TournamentHelper.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"
#include "teams/tournament/TournamentOpponentCell.h"

namespace Vorlex {

using namespace std::chrono_literals;

namespace {
/// Fewer participants than this all fit on the strip.
constexpr int kFewestToScroll = 6;
constexpr Engine::Seconds kTimePerCard = 0.1s;
constexpr Engine::Seconds kTimeToEnd = 2s;
} // namespace

void TournamentTableViewController::CreateCells()
{
    // Adds to whatever cards are there. Call ResetTableView first if the strip has been filled
    // before.
    for (int row = 0; row < std::ssize(participants); ++row)
        SetCellData(Engine::Instantiate(m_cardTemplate, m_contentParent), row);
}

void TournamentTableViewController::SetCellData(QQuickItem* cell, int row)
{
    const auto& entry = participants.at(row);
    Engine::GetComponent<TournamentOpponentCell>(cell)->SetCellData(
        row + 1, entry->user, dailyScore ? entry->stats.dailyScore : entry->stats.score);
}

void TournamentTableViewController::SetTableViewData(const Vantorra::Leaderboard& leaderboard, bool showDailyScore)
{
    participants = leaderboard;
    dailyScore = showDailyScore;
    CreateCells();
}

void TournamentTableViewController::ResetToStart()
{
    // A tween still running would overwrite the 0 at its next step, so it is stopped first.
    Engine::Tween::KillAll(m_contentParent);
    SetContentX(0);
}

void TournamentTableViewController::ResetTableView()
{
    // childItems() returns a list of its own, so destroying cards does not disturb the loop.
    for (QQuickItem* card : m_contentParent->childItems())
        Engine::Destroy(card);
}

void TournamentTableViewController::AnimateToPlayer(int placement)
{
    const int count = Vantorra::TournamentHelper::GetNumberOfParticipants();
    if (userStartedScrolling || count < kFewestToScroll)
        return;
    // The last two cards have too little behind them to be centred: with 10 participants,
    // placements 8 and 9 go to the end instead.
    if (placement > count - 3) {
        AnimateToEnd();
        return;
    }
    if (placement < 2)
        return;
    const qreal width = m_scrollView->width();
    // For a view 500 wide and cards of 100, placement 4 moves by 250 - 50 - 400 = -200, which
    // brings the card from 400 to 200 and its middle to 250. The time grows with the placement,
    // here 0.4 s.
    MoveBy(width / 2 - CardWidth() / 2 - placement * CardWidth(), placement * kTimePerCard);
}

void TournamentTableViewController::AnimateToEnd()
{
    MoveBy(m_scrollView->width() - m_contentParent->width(), kTimeToEnd);
}

void TournamentTableViewController::MoveBy(qreal distance, Engine::Seconds duration)
{
    const qreal from = ContentX();
    Engine::Tweens::Value(m_contentParent, from, from + distance, duration, [this](qreal x) { SetContentX(x); });
}

qreal TournamentTableViewController::ContentX() const
{
    // The view's contentX grows as it scrolls on, so the sign is turned: 200 there is -200 here.
    return -m_scrollView->property("contentX").toReal();
}

void TournamentTableViewController::SetContentX(qreal x)
{
    m_scrollView->setProperty("contentX", -x);
}

qreal TournamentTableViewController::CardWidth() const
{
    // The first card speaks for all, as they come from one template.
    const auto cards = m_contentParent->childItems();
    return cards.empty() ? 0 : cards.front()->width();
}

} // namespace Vorlex
