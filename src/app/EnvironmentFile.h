#pragma once

#include "platform/engine/Resources.h"

namespace Vorlex {

/// Makes a file the build's environment. Throws std::runtime_error, with a line for the user, when it is missing,
/// malformed or lacks one of the values that the game cannot start without.
void UseEnvironmentFile(Engine::Resources& resources, const QString& file);

/// The address of the game server.
[[nodiscard]] QString ApiRoot();

} // namespace Vorlex
