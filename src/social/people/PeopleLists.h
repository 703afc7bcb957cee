#pragma once

#include "framework/navigation/VorlexViewController.h"
#include "gameserver/model/users/VorlexUser.h"

namespace Vorlex {

/// What the people lists share: who has been invited, and the question before an invitation.
class PeopleLists {
public:
    PeopleLists() = delete;

    /// Whether a game request to that person waits in the cached requests.
    [[nodiscard]] static bool IsInvited(qint64 userId);

    /// Asks whether to invite the person to a game, and calls `onConfirm` with their id when the player agrees.
    /// The id, not the row: the list may be rebuilt while the question is open.
    static void AskToInvite(Framewell::VorlexViewController& view, const Vantorra::VorlexUser& user,
                            Engine::Callback<qint64> onConfirm);
};

} // namespace Vorlex
