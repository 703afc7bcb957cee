/*
 * Declares the marker that the climbing track places and moves. QML supplies the widgets and the
 * sprite names; the owner then picks a look with one of the setters, places the marker, writes
 * `targetPosition` and calls AnimateMove. Positions are centres throughout, so markers of
 * different widths can be compared and lined up directly.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "gameserver/model/tournaments/Tournament.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// One marker of the climbing track: an opponent, the player, the leader or the player's previous best.
class TournamentClimbingIcon : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* score MEMBER m_score)
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)
    Q_PROPERTY(Engine::Picture* circleBackgroundFrame MEMBER m_circleBackgroundFrame)
    Q_PROPERTY(Engine::Picture* circleFrame MEMBER m_circleFrame)
    Q_PROPERTY(QString opponentCircleBackgroundSprite MEMBER m_opponentCircleBackgroundSprite)
    Q_PROPERTY(QString playerCircleBackgroundSprite MEMBER m_playerCircleBackgroundSprite)
    Q_PROPERTY(QString ghostCircleBackgroundSprite MEMBER m_ghostCircleBackgroundSprite)
    Q_PROPERTY(QString opponentCircleSprite MEMBER m_opponentCircleSprite)
    Q_PROPERTY(QString playerCircleSprite MEMBER m_playerCircleSprite)
    Q_PROPERTY(QString ghostCircleSprite MEMBER m_ghostCircleSprite)
    Q_PROPERTY(QString leaderSprite MEMBER m_leaderSprite)

public:
    // Records which setter ran last; a marker that has not been dressed yet reports Opponent.
    enum class Look { Opponent, Player, Leader, Ghost };

    // The participant must not be null, here and in the three setters below: its score and, except
    // for the leader's picture, its user are read directly.
    void SetAsOpponent(const std::shared_ptr<Vantorra::TournamentParticipant>& p);
    void SetAsPlayer(const std::shared_ptr<Vantorra::TournamentParticipant>& p);
    void SetAsLeader(const std::shared_ptr<Vantorra::TournamentParticipant>& p);
    void SetAsGhostPlayer(const std::shared_ptr<Vantorra::TournamentParticipant>& p);

    /// Rests a second where it stands, then glides to `targetPosition` in the next.
    void AnimateMove();

    /// The x of the marker's centre on the track.
    [[nodiscard]] qreal Position() const;
    // Uses the item's width at the time of the call, so a later change of width shifts the centre.
    void SetPosition(qreal x);

    // The participant given to the last setter, kept alive by the marker. Assigning it directly
    // leaves the labels and picture as they were.
    std::shared_ptr<Vantorra::TournamentParticipant> participant;
    // A centre, in the same coordinates as Position. Set it before AnimateMove, since the default
    // would send the marker to the origin of the track.
    qreal targetPosition = 0;

    [[nodiscard]] Look GetLook() const { return m_look; }

private:
    // The name is passed apart from the participant because the ghost shows a localised caption in
    // place of a name.
    void Show(Look look, const std::shared_ptr<Vantorra::TournamentParticipant>& p, const QString& name);
    void SetCircles(const QString& background, const QString& circle);
    Engine::Routine Move();

    Engine::Label* m_username = nullptr;
    Engine::Label* m_score = nullptr;
    ToggleUserImage* m_avatar = nullptr;
    Engine::Picture* m_circleBackgroundFrame = nullptr;
    Engine::Picture* m_circleFrame = nullptr;
    // Three looks have a background and a circle sprite each; the leader has only its one picture.
    QString m_opponentCircleBackgroundSprite;
    QString m_playerCircleBackgroundSprite;
    QString m_ghostCircleBackgroundSprite;
    QString m_opponentCircleSprite;
    QString m_playerCircleSprite;
    QString m_ghostCircleSprite;
    QString m_leaderSprite;

    Look m_look = Look::Opponent;
    // Kept so that a new AnimateMove can stop the run before it.
    Engine::RoutineHandle m_move;
};

} // namespace Vorlex
