#pragma once

#include "backend/core/Types.h"

#include <filesystem>

namespace Backend {

/// Throws, naming the file but quoting none of it, when it is missing or malformed.
[[nodiscard]] Json ReadJsonFile(const std::filesystem::path& file);

/// Creates a directory that only its owner may enter, unless it exists, and returns it.
std::filesystem::path PrivateDirectory(const std::filesystem::path& directory);

} // namespace Backend
