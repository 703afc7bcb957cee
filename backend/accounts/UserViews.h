#pragma once

#include "backend/accounts/User.h"

#include <optional>
#include <string_view>

namespace Backend {

/// A user as anyone may see them, with the ranking in `language` or, without one, in their most played language.
[[nodiscard]] Json PublicView(World& world, const User& user, std::optional<int> language = std::nullopt);

/// The whole player, for their own eyes. It holds the password hash, which the app stores again from each answer.
[[nodiscard]] Json PlayerView(World& world, const User& user, std::string_view session);

[[nodiscard]] Json ProgressView(const User& user);

} // namespace Backend
