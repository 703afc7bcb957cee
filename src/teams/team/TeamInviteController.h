#pragma once

#include "framework/navigation/ScreenController.h"

#include <optional>

namespace Vorlex {

/// The captain's ways to fill the team's free places: the game's friends, the social network's friends, or an
/// invitation handed to another app.
class TeamInviteController : public Framewell::ScreenController, public Engine::Role<TeamInviteController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Open();

    Q_INVOKABLE void OnClickInviteVorlexFriends();
    Q_INVOKABLE void OnClickInviteFacebookFriends();
    Q_INVOKABLE void OnClickInviteFriends();
    Q_INVOKABLE void OnClickClose();

protected:
    void Awake() override;
    void OnWillShow() override { m_listToOpen.reset(); }

private:
    /// The menu gives way to the list: the kind of list to open once it has closed.
    void OpenListAfterClosing(bool inviteVorlexFriends);

    std::optional<bool> m_listToOpen;
};

} // namespace Vorlex
