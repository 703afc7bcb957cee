#pragma once

#include "gameserver/api/tournaments/TournamentHelper.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

#include <QPointer>
#include <QQmlComponent>

namespace Vorlex {

class TournamentClimbingIcon;

/// Shows on the round's statistics how the player has climbed in the tournament: markers for the leader, the nearest
/// rival, the player's previous best and the new score, which slide from the old order to the new one.
class TournamentStatsViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* currentPlace MEMBER m_currentPlace)
    Q_PROPERTY(Engine::Label* totalPlaces MEMBER m_totalPlaces)
    Q_PROPERTY(Engine::Label* comment MEMBER m_comment)
    Q_PROPERTY(Engine::Label* commentTiny MEMBER m_commentTiny)
    Q_PROPERTY(Engine::Label* youAreAt MEMBER m_youAreAt)
    Q_PROPERTY(QQuickItem* sliderContent MEMBER m_sliderContent)
    Q_PROPERTY(QQmlComponent* markerTemplate MEMBER m_markerTemplate)

public:
    using ClimbingState = Vantorra::TournamentHelper::ClimbingState;

    /// Keeps a copy of the window, which it sorts by today's best.
    void SetTournamentData(ClimbingState state, const Vantorra::Leaderboard& window);
    void StartAnimations();

    [[nodiscard]] std::vector<TournamentClimbingIcon*> Markers() const;

private:
    void SetTexts();
    void DestroyMarkers();
    void BuildMarkers();
    void SetCommentText();

    Engine::Label* m_currentPlace = nullptr;
    Engine::Label* m_totalPlaces = nullptr;
    Engine::Label* m_comment = nullptr;
    Engine::Label* m_commentTiny = nullptr;
    Engine::Label* m_youAreAt = nullptr;
    QQuickItem* m_sliderContent = nullptr;
    QQmlComponent* m_markerTemplate = nullptr;

    std::vector<QPointer<QQuickItem>> m_playerIndicators;
    Vantorra::Leaderboard m_placements;
    ClimbingState m_state = ClimbingState::Unchanged;
};

} // namespace Vorlex
