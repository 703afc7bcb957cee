#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

/// Arithmetic on numbers that came from outside: an answer, a stored file or a configuration may hold any value that
/// its type can, so a sum or a conversion of them is held at the limits of the result's type instead of overflowing.
namespace Framewell::Numbers {

template <std::integral T>
[[nodiscard]] constexpr T SaturatingSum(T a, T b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
[[nodiscard]] constexpr T SaturatingDifference(T a, T b)
{
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
[[nodiscard]] constexpr T SaturatingProduct(T a, T b)
{
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// A whole number held at the limits of `T`.
template <std::integral T, std::integral From>
[[nodiscard]] constexpr T ClampedTo(From value)
{
    if (std::cmp_less(value, std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (std::cmp_greater(value, std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// Truncated toward zero and held at the limits of `T`; a value that is no number gives 0.
template <std::integral T>
[[nodiscard]] T TruncatedTo(double value)
{
    // Both bounds are powers of two, so a double holds them exactly.
    constexpr double kAboveHighest = 2.0 * static_cast<double>(T{1} << (std::numeric_limits<T>::digits - 1));
    constexpr double kLowest = std::numeric_limits<T>::is_signed ? -kAboveHighest : 0.0;
    if (std::isnan(value))
        return 0;
    if (value <= kLowest)
        return std::numeric_limits<T>::min();
    if (value >= kAboveHighest)
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// Rounded to the nearest whole number, halves away from zero, and held at the limits of `T`.
template <std::integral T>
[[nodiscard]] T RoundedTo(double value)
{
    return TruncatedTo<T>(std::round(value));
}

} // namespace Framewell::Numbers
