#pragma once

#include "backend/core/Types.h"

#include <string>
#include <string_view>
#include <vector>

/// Tells a player's devices that something has changed. A device collects its pushes by its push token.
namespace Backend::Pushes {

inline constexpr std::string_view kChatGroup = "1";
inline constexpr std::string_view kGameGroup = "2";
/// The account changed: what it owns, its name, picture or password.
inline constexpr std::string_view kAccountGroup = "3";

/// From now on the device gets this player's pushes, and no one else's.
void Register(World& world, UserId user, std::string_view token);

void Send(World& world, UserId user, std::string_view group);

/// The groups pushed since the last call, oldest first and each once.
[[nodiscard]] std::vector<std::string> Collect(World& world, std::string_view token);

} // namespace Backend::Pushes
