#pragma once

#include "connector/codec/CodecError.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Codec {

/// Far above any real message, and low enough that a few hostile kilobytes cannot exhaust a phone's memory.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{32} << 20;

/// `Stored` keeps the gzip frame but leaves the data as it is: between two programs on one machine, packing would
/// take longer than sending.
enum class Packing { Small, Stored };

[[nodiscard]] std::string Gzip(std::string_view data, Packing packing = Packing::Small);

/// Throws `CodecError` for a damaged or truncated stream, and for one that holds more than `maxSize` bytes.
[[nodiscard]] std::string Gunzip(std::string_view packed, std::size_t maxSize = kMaxUnpackedSize);

} // namespace Codec
