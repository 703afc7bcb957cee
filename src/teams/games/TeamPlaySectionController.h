/*
 * Declares the strip that shows two players and, on demand, a helper. QML supplies the controls
 * through the properties, and the three public methods fill them in the order game, helper,
 * animation.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vantorra {
// Forward declarations are enough here, as both types appear only by reference.
struct Game;
struct TeamMember;
} // namespace Vantorra

namespace Vorlex {

/// The strip above the board of a team round: both players, and the teammate who helps.
class TeamPlaySectionController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* player1Avatar MEMBER m_player1Avatar)
    Q_PROPERTY(Vorlex::ToggleUserImage* player2Avatar MEMBER m_player2Avatar)
    Q_PROPERTY(Engine::Picture* player1TeamIcon MEMBER m_player1TeamIcon)
    Q_PROPERTY(Engine::Picture* player2TeamIcon MEMBER m_player2TeamIcon)
    Q_PROPERTY(Engine::Label* player1Username MEMBER m_player1Username)
    Q_PROPERTY(Engine::Label* player2Username MEMBER m_player2Username)
    Q_PROPERTY(Vorlex::ToggleUserImage* boosterTeamMember MEMBER m_boosterTeamMember)
    Q_PROPERTY(QQuickItem* boosterTeamMemberObject MEMBER m_boosterTeamMemberObject)

public:
    // Scale the helper grows to; SetupBoosterWithTeamMember puts it back to 1.
    static constexpr qreal kHelpScale = 2;

    // Also hides the helper, so call it before SetupBoosterWithTeamMember.
    void SetupWithGame(const Vantorra::Game& game);
    void SetupBoosterWithTeamMember(const Vantorra::TeamMember& member);
    void AnimateBoosterActivated();

private:
    ToggleUserImage* m_player1Avatar = nullptr;
    ToggleUserImage* m_player2Avatar = nullptr;
    Engine::Picture* m_player1TeamIcon = nullptr;
    Engine::Picture* m_player2TeamIcon = nullptr;
    Engine::Label* m_player1Username = nullptr;
    Engine::Label* m_player2Username = nullptr;
    ToggleUserImage* m_boosterTeamMember = nullptr;
    // The item that is shown, hidden and scaled, while m_boosterTeamMember receives the picture.
    QQuickItem* m_boosterTeamMemberObject = nullptr;
};

} // namespace Vorlex
