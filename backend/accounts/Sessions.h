#pragma once

#include "backend/core/Types.h"

#include <optional>
#include <string>
#include <string_view>

/// Login tokens, and which account was last used on which device. Both are stored as digests.
namespace Backend::Sessions {

/// Returns a new login token. The player's other devices stay logged in.
[[nodiscard]] std::string Start(World& world, UserId user, std::string_view deviceId);

/// Logs the player out everywhere but with this token, as when their password has changed.
void EndAllBut(World& world, UserId user, std::string_view token);

[[nodiscard]] std::optional<UserId> OwnerOf(World& world, std::string_view token);
[[nodiscard]] std::optional<UserId> LastUserOf(World& world, std::string_view deviceId);

} // namespace Backend::Sessions
