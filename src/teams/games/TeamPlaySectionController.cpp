/*
 * Fills the strip from a game and later brings in the helping teammate. SetupWithGame comes first
 * because it hides the helper; SetupBoosterWithTeamMember then shows one at normal size, and
 * AnimateBoosterActivated enlarges it.
 */
#include "teams/games/TeamPlaySectionController.h"

#include "account/pictures/AvatarFlagResources.h"
#include "game/round/AbstractGameController.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/teams/TeamMember.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Vantorra;

namespace {

// Serves both sides alike; a null user gets an empty name and the default shirt.
void ShowPlayer(const std::shared_ptr<VorlexUser>& user, ToggleUserImage* avatar, Engine::Picture* shirt,
                Engine::Label* name)
{
    if (avatar)
        avatar->SetImage(user, false);
    if (shirt) {
        // The default goes in first, so a player without team details does not keep the shirt of
        // an earlier game.
        shirt->SetSource(AvatarFlagResources::GetDefaultTeamAvatar());
        if (user && user->teamDetails)
            shirt->SetSource(AvatarFlagResources::GetTeamAvatarFromId(user->teamDetails->icon));
    }
    if (name)
        name->SetText(user && user->username ? *user->username : QString());
}

} // namespace

void TeamPlaySectionController::SetupWithGame(const Game& game)
{
    Engine::SetActive(Item(), AbstractGameController::isTeamPlayMode());
    ShowPlayer(game.player1User, m_player1Avatar, m_player1TeamIcon, m_player1Username);
    ShowPlayer(game.player2User, m_player2Avatar, m_player2TeamIcon, m_player2Username);
    Engine::SetActive(m_boosterTeamMemberObject, false);
}

void TeamPlaySectionController::SetupBoosterWithTeamMember(const TeamMember& member)
{
    Engine::SetActive(m_boosterTeamMemberObject, true);
    if (m_boosterTeamMember)
        m_boosterTeamMember->SetImage(member.user, false);
    if (m_boosterTeamMemberObject) {
        // A growth still running would overwrite the scale set next, so it is stopped first.
        Engine::Tween::KillAll(m_boosterTeamMemberObject);
        m_boosterTeamMemberObject->setScale(1);
    }
}

void TeamPlaySectionController::AnimateBoosterActivated()
{
    // Grows over half a second and stays large until the next SetupBoosterWithTeamMember.
    if (m_boosterTeamMemberObject)
        Engine::Tweens::Scale(m_boosterTeamMemberObject, kHelpScale, Engine::Seconds(0.5));
}

} // namespace Vorlex
