#pragma once

#include "backend/wire/Fields.h"
#include "backend/wire/Router.h"

#include <string_view>

/// The members that every request carries beside its own.
namespace Backend::Envelope {

/// Checks the ticket and, if `access` asks for it, the login token. Throws `ApiError`.
[[nodiscard]] Request Open(World& world, std::string_view path, const Fields& body, Router::Access access);

} // namespace Backend::Envelope
