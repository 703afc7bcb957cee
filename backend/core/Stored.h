#pragma once

#include "backend/core/Types.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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
[[nodiscard]] inline double Fraction(double number, double lowest, double highest)
{
    return std::isnan(number) ? lowest : std::clamp(number, lowest, highest);
}

/// Reads a member of a record: a whole number, or an enumeration by its number, is held within its type, a container
/// is read element by element, and the rest as nlohmann reads it; a nested record through its own `from_json`.
template <typename T>
void Read(const Json& value, T& member);

/// A whole number, or an enumeration, which is read as its number.
template <typename T>
concept Numbered = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

template <Numbered T>
void Read(const Json& value, T& member);

template <typename T, std::size_t N>
void Read(const Json& value, std::array<T, N>& member);

template <typename T>
void Read(const Json& value, std::vector<T>& member);

template <typename T>
void Read(const Json& value, std::set<T>& member);

template <typename Key, typename T>
void Read(const Json& value, std::map<Key, T>& member);

/// The record's member `key`, or `fallback` where an object lacks it.
template <typename T>
void Read(const Json& record, const char* key, T& member, const T& fallback)
{
    if (record.is_object() && !record.contains(key))
        member = fallback;
    else
        Read(record.at(key), member);
}

template <typename T>
void Read(const Json& value, T& member)
{
    value.get_to(member);
}

template <Numbered T>
void Read(const Json& value, T& member)
{
    if constexpr (std::is_enum_v<T>)
        member = static_cast<T>(Whole<std::underlying_type_t<T>>(value));
    else
        member = Whole<T>(value);
}

template <typename T, std::size_t N>
void Read(const Json& value, std::array<T, N>& member)
{
    for (std::size_t i = 0; i < N; ++i)
        Read(value.at(i), member[i]);
}

template <typename T>
void Read(const Json& value, std::vector<T>& member)
{
    const auto& items = value.get_ref<const Json::array_t&>();
    member.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        Read(items[i], member[i]);
}

template <typename T>
void Read(const Json& value, std::set<T>& member)
{
    member.clear();
    for (const Json& item : value.get_ref<const Json::array_t&>()) {
        T element{};
        Read(item, element);
        member.insert(std::move(element));
    }
}

/// A map whose keys are text is an object; any other, an array of key and value pairs, as nlohmann writes them.
template <typename Key, typename T>
void Read(const Json& value, std::map<Key, T>& member)
{
    member.clear();
    if constexpr (std::is_constructible_v<std::string, Key>) {
        for (const auto& [key, item] : value.get_ref<const Json::object_t&>())
            Read(item, member[key]);
    } else {
        for (const Json& pair : value.get_ref<const Json::array_t&>()) {
            Key key{};
            Read(pair.at(0), key);
            Read(pair.at(1), member[key]);
        }
    }
}

} // namespace Backend::Stored

namespace Backend {

/// Holds a record's members, once they are read, to what they may be beyond their types' limits: a level from 1, a
/// round of the game's. A record with such a rule declares `HoldStored(Record&)` before its reading; others keep what
/// was read.
template <typename Record>
void HoldStored(Record& /*record*/)
{
}

} // namespace Backend

/// The reading and writing of a record that this server stores, in place of NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE: it
/// is written as that writes it, and read through `Stored::Read`, so that each number is held within its member's type,
/// and then through the record's `HoldStored`. Declared in namespace Backend, as the records are.
#define VORLEX_STORED_MEMBER(member) ::Backend::Stored::Read(nlohmann_json_j.at(#member), nlohmann_json_t.member);
#define VORLEX_STORED_MEMBER_WITH_DEFAULT(member)                                                                      \
    ::Backend::Stored::Read(nlohmann_json_j, #member, nlohmann_json_t.member, nlohmann_json_default_obj.member);

#define VORLEX_STORED_RECORD(Type, ...)                                                                                \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t)                                  \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t)                                \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VORLEX_STORED_MEMBER, __VA_ARGS__))                                   \
        HoldStored(nlohmann_json_t);                                                                                   \
    }

/// As NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT: a member that the record lacks takes its default.
#define VORLEX_STORED_RECORD_WITH_DEFAULT(Type, ...)                                                                   \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t)                                  \
    {                                                                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t)                                \
    {                                                                                                                  \
        Type nlohmann_json_default_obj;                                                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VORLEX_STORED_MEMBER_WITH_DEFAULT, __VA_ARGS__))                      \
        HoldStored(nlohmann_json_t);                                                                                   \
    }
