#pragma once

#include "backend/core/Types.h"

#include <string_view>

/// The app repeats a request until it gets an answer. This remembers what has been counted already.
namespace Backend::Deliveries {

/// True the first time that anyone delivers `key`, false when the same player repeats it. Throws `ApiError` when it
/// was another player's.
[[nodiscard]] bool IsFirst(World& world, UserId user, std::string_view key);

} // namespace Backend::Deliveries
