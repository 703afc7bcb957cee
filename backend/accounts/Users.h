#pragma once

#include "backend/accounts/User.h"

#include <optional>
#include <string_view>
#include <vector>

/// The stored accounts. Names match without regard to case in every script of the game (`Vorlex::UserNames`), and
/// e-mail addresses without regard to the case of ASCII letters.
namespace Backend::Users {

/// Ids below this belong to the sample players.
inline constexpr UserId kFirstPersonId = 1001;

[[nodiscard]] std::optional<User> Find(World& world, UserId id);
/// Throws `ApiError` when there is no such user.
[[nodiscard]] User Get(World& world, UserId id);
[[nodiscard]] std::optional<User> FindByName(World& world, std::string_view name);
/// A player other than `except` (ids count from 1) whose name the given one would pass for
/// (`Vorlex::UserNames::AreLookAlikes`): a name that a namesake holds is taken.
[[nodiscard]] std::optional<User> FindNamesake(World& world, std::string_view name, UserId except = 0);
[[nodiscard]] std::optional<User> FindBySocialId(World& world, std::string_view socialId);
[[nodiscard]] std::vector<User> WithEmail(World& world, std::string_view email);

/// True when either has blocked the other.
[[nodiscard]] bool AreEstranged(World& world, UserId one, UserId other);

[[nodiscard]] UserId NextPersonId(World& world);
void Save(World& world, const User& user);

} // namespace Backend::Users
