/*
 * Converts between a 32-bit value and its four bytes, highest byte first, by shifting alone, so
 * the byte order of the platform plays no part.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vorlex {

using Bytes = std::vector<std::uint8_t>;

[[nodiscard]] constexpr std::uint32_t ReadBigEndian(std::span<const std::uint8_t, 4> bytes)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

inline void AppendBigEndian(Bytes& bytes, std::uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace Vorlex
