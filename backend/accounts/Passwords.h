#pragma once

#include "backend/accounts/User.h"

#include <string_view>

/// The app never sends a password, only its hash. The caller saves the user whom these functions change.
namespace Backend::Passwords {

void Set(World& world, User& user, std::string_view hash);

/// True for the user's password, and for the one from a reset mail, which then takes its place.
[[nodiscard]] bool Accept(World& world, User& user, std::string_view hash);

/// Writes a mail with a new password into the directory `mail`. Anyone can ask for that, so the old one stays valid.
void MailNewOne(World& world, User& user);

} // namespace Backend::Passwords
