/*
 * Dresses a marker in one of four looks and slides it along the climbing track. The four setters
 * share Show for the look, the participant, the name and the score, then choose their own picture
 * and circles. Movement is a coroutine that sets the marker's centre frame by frame, so layout
 * code and animation both speak in centres, not left edges.
 */
#include "teams/tournament/TournamentClimbingIcon.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace std::chrono_literals;
using Participant = std::shared_ptr<Vantorra::TournamentParticipant>;

namespace {

// The lead is subtracted from the elapsed time before the curve is read, so the glide runs from
// 1.0 to 2.0 seconds after the start.
constexpr Engine::Seconds kLead = 0.5s;
constexpr Engine::Seconds kMoveStart = 0.5s;
constexpr Engine::Seconds kMoveEnd = 1.5s;
constexpr float kGhostAlpha = 0.5F;

/// Eases in and out between two keys, with no slope at either, and holds the key values outside them.
qreal EaseInOut(qreal from, qreal to, Engine::Seconds time)
{
    // The clamp covers the negative times of the lead as well as any overshoot of the last frame.
    // At time 0.75, t is 0.25 and the marker has made about 16% of the way; at 1.0 it is exactly
    // halfway.
    const qreal t = std::clamp((time - kMoveStart) / (kMoveEnd - kMoveStart), 0.0, 1.0);
    return from + (to - from) * t * t * (3 - 2 * t);
}

QString NameOf(const Participant& p)
{
    // A missing participant, user or name gives an empty string.
    return p && p->user ? p->user->usernameStripped().value_or(QString()) : QString();
}

} // namespace

void TournamentClimbingIcon::SetAsOpponent(const Participant& p)
{
    Show(Look::Opponent, p, NameOf(p));
    m_avatar->SetImage(p->user, false);
    SetCircles(m_opponentCircleBackgroundSprite, m_opponentCircleSprite);
}

void TournamentClimbingIcon::SetAsPlayer(const Participant& p)
{
    Show(Look::Player, p, NameOf(p));
    m_avatar->SetImage(p->user, false);
    SetCircles(m_playerCircleBackgroundSprite, m_playerCircleSprite);
}

void TournamentClimbingIcon::SetAsLeader(const Participant& p)
{
    Show(Look::Leader, p, NameOf(p));
    m_avatar->SetImage(m_leaderSprite);
    // The leader has a single sprite and no circles, so frames left on by another look are
    // switched off.
    Engine::SetActive(m_circleBackgroundFrame, false);
    Engine::SetActive(m_circleFrame, false);
}

void TournamentClimbingIcon::SetAsGhostPlayer(const Participant& p)
{
    Show(Look::Ghost, p, Framewell::Localize("TOURNAMENT_ROUND_SUMMARY_PREVIOUS"));
    m_avatar->SetImage(p->user, false);
    m_avatar->SetImageAlpha(kGhostAlpha);
    SetCircles(m_ghostCircleBackgroundSprite, m_ghostCircleSprite);
}

void TournamentClimbingIcon::Show(Look look, const Participant& p, const QString& name)
{
    m_look = look;
    participant = p;
    Framewell::EmojiTextExtension::DoEmojiText(m_username, name);
    m_score->SetText(Framewell::LocalizationManager::Integer(p->stats.dailyScore));
}

void TournamentClimbingIcon::SetCircles(const QString& background, const QString& circle)
{
    // Switched on explicitly, because SetAsLeader may have turned both frames off on this marker.
    Engine::SetActive(m_circleBackgroundFrame, true);
    Engine::SetActive(m_circleFrame, true);
    m_circleBackgroundFrame->SetSource(background);
    m_circleFrame->SetSource(circle);
}

qreal TournamentClimbingIcon::Position() const
{
    // An item at x 40 with a width of 100 is at position 90.
    return Item()->x() + Item()->width() / 2;
}

void TournamentClimbingIcon::SetPosition(qreal x)
{
    Item()->setX(x - Item()->width() / 2);
}

void TournamentClimbingIcon::AnimateMove()
{
    // An earlier move is stopped first; otherwise two routines would write x in the same frames
    // and pull the marker both ways.
    m_move.Stop();
    m_move = StartRoutine(Move());
}

Engine::Routine TournamentClimbingIcon::Move()
{
    // The start is read once, but the target is read anew each frame, so changing `targetPosition`
    // during a move redirects it.
    const qreal from = Position();
    Engine::Seconds elapsed{0};
    // The slack lets a sum of frame times that falls a hair short of the end count as finished,
    // without one more frame.
    while (elapsed - kLead < kMoveEnd - Engine::kRoundingSlack) {
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
        SetPosition(EaseInOut(from, targetPosition, elapsed - kLead));
    }
}

} // namespace Vorlex
