#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Shows the first child of its item, a tournament badge, only while a tournament round is the current one.
class TournamentIconController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void OnEnable() override;

private:
    QQuickItem* m_tournamentIcon = nullptr;
};

} // namespace Vorlex
