#pragma once

#include <cstdint>

namespace Vorlex {

/// The generator of seeded boards (SplitMix64). Fixed-width arithmetic only, so that a seed means the same board on
/// every platform; changing it invalidates every seed list.
class SeededRandom {
public:
    constexpr void srandom(std::int64_t seed) { m_state = static_cast<std::uint64_t>(seed); }

    /// The next value, from 0 to 2^31 - 1.
    constexpr std::int64_t random()
    {
        m_state += 0x9E3779B97F4A7C15;
        std::uint64_t mixed = m_state;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return static_cast<std::int64_t>((mixed ^ mixed >> 31) >> 33);
    }

private:
    std::uint64_t m_state = 0;
};

} // namespace Vorlex
