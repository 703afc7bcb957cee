#pragma once

#include "gameserver/model/users/VorlexUser.h"

namespace Vorlex {

/// The name that screens show; empty when the server sent no user or no name.
[[nodiscard]] inline QString StrippedName(const std::shared_ptr<Vantorra::VorlexUser>& user)
{
    return user ? user->usernameStripped().value_or("") : QString();
}

} // namespace Vorlex
