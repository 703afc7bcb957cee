/*
 * Finds the badge once on waking and checks the game mode on each enabling, so a change of mode
 * shows only after the item is enabled again.
 */
#include "teams/tournament/TournamentIconController.h"

#include "game/round/AbstractGameController.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

void TournamentIconController::Awake()
{
    const auto children = Item()->childItems();
    m_tournamentIcon = children.empty() ? nullptr : children.front();
}

void TournamentIconController::OnEnable()
{
    Engine::SetActive(m_tournamentIcon, AbstractGameController::isTournamentMode());
}

} // namespace Vorlex
