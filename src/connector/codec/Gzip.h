#pragma once

#include "connector/codec/CodecError.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Codec {

/// Far above any real message, and low enough that a few hostile kilobytes cannot exhaust a phone's memory.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{32} << 20;

[[nodiscard]] std::string Gzip(std::string_view data);

/// Throws `CodecError` for a damaged or truncated stream, and for one that holds more than `maxSize` bytes.
[[nodiscard]] std::string Gunzip(std::string_view packed, std::size_t maxSize = kMaxUnpackedSize);

} // namespace Codec
