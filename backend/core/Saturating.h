#pragma once

#include <concepts>
#include <limits>
#include <utility>

/// Sums that the server adds to a stored number. The number may be near its type's limit, whether it grew there or
/// was read back held to it, and a sum that wrapped would turn a best score into a loss.
namespace Backend::Saturating {

/// `total` and `amount`, held at the limits of `T`.
template <std::integral T, std::integral U>
[[nodiscard]] constexpr T Sum(T total, U amount)
{
    T sum{};
    if (!__builtin_add_overflow(total, amount, &sum))
        return sum;
    return std::cmp_less(amount, 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// Adds `amount` to `total`, held at the limits of its type.
template <std::integral T, std::integral U>
constexpr void Add(T& total, U amount)
{
    total = Sum(total, amount);
}

} // namespace Backend::Saturating
