#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vantorra {
struct Game;
struct TeamMember;
} // namespace Vantorra

namespace Vorlex {

/// The strip above the board of a team round: both players, and the teammate who helps.
class TeamPlaySectionController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO: show the players' pictures, shirts and names, and the teammate's picture.
    void SetupWithGame(const Vantorra::Game& /*game*/) { }
    void SetupBoosterWithTeamMember(const Vantorra::TeamMember& /*member*/) { }
    void AnimateBoosterActivated() { }
};

} // namespace Vorlex
