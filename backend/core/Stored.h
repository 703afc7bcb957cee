#pragma once

#include "backend/core/Types.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

/// Numbers read back from the store. This server wrote them, but the file may since have been damaged or edited, so a
/// number is held within what its field may hold before it is converted; a conversion out of range would be undefined.
namespace Backend::Stored {

/// Truncated toward zero and held at the limits of `T`; a value that is no number gives `lowest`.
template <std::integral T>
[[nodiscard]] T TruncatedTo(double value, T lowest = std::numeric_limits<T>::min(),
                            T highest = std::numeric_limits<T>::max())
{
    if (std::isnan(value) || value <= static_cast<double>(lowest))
        return lowest;
    if (value >= static_cast<double>(highest))
        return highest;
    return static_cast<T>(value);
}

/// A whole number of a record, between `lowest` and `highest`. Throws as the record's reading does when the member is
/// no number.
template <std::integral T>
[[nodiscard]] T Whole(const Json& value, T lowest = std::numeric_limits<T>::min(),
                      T highest = std::numeric_limits<T>::max())
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::cmp_greater(number, highest) ? highest : std::cmp_less(number, lowest) ? lowest : T(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return std::cmp_greater(number, highest) ? highest : std::cmp_less(number, lowest) ? lowest : T(number);
    }
    return TruncatedTo<T>(value.get<double>(), lowest, highest);
}

/// A fraction of a record, between `lowest` and `highest`; one that is no number gives `lowest`.
[[nodiscard]] inline double Fraction(const Json& value, double lowest, double highest)
{
    const auto number = value.get<double>();
    return std::isnan(number) ? lowest : std::clamp(number, lowest, highest);
}

} // namespace Backend::Stored
