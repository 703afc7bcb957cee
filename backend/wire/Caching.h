#pragma once

#include "backend/core/Types.h"
#include "backend/wire/Fields.h"

#include <initializer_list>

/// Spares the app an entry that it holds already. An entry's cache key is a digest of its contents.
namespace Backend::Caching {

/// The entry with its status and its cache key.
[[nodiscard]] Json Stamped(Json entry);

/// True when `held` (a request, or one of its cache entries) has the key of this stamped entry.
[[nodiscard]] bool IsHeld(const Json& entry, const Fields& held);

/// The note that stands for an unchanged entry. It repeats the members by which the app finds its own copy.
[[nodiscard]] Json Unchanged(const Json& entry, std::initializer_list<const char*> identifiers);

} // namespace Backend::Caching
