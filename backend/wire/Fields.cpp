/*
 * Reads typed values out of a JSON object it does not own. The typed readers go through Member,
 * which tells an absent value from one of the wrong type; the first becomes an empty result, the
 * second an error that names the member.
 */
#include "backend/wire/Fields.h"

#include "backend/core/ApiError.h"

#include "game/rules/BoardConstants.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// Stands in for a missing object. It is static because Fields keeps a pointer to it, and being
// null it has no members, so everything read from it is empty.
const Json kNothing;

ApiError Invalid(const char* name)
{
    return ApiError(ApiError::kBadRequest, std::string("invalid ") + name);
}

// An empty array passes, whatever the element type.
template <auto isElement>
bool IsArrayOf(const Json& value)
{
    return value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(isElement));
}

// Wraps a member function of Json as the plain function that Member takes.
template <auto isType>
bool Is(const Json& value)
{
    return (value.*isType)();
}

} // namespace

Fields::Fields(const Json& object)
    : m_object(&object)
{
}

bool Fields::Has(const char* name) const
{
    const auto found = m_object->find(name);
    return found != m_object->end() && !found->is_null();
}

bool Fields::Flag(const char* name) const
{
    const Json* member = Member(name, Is<&Json::is_boolean>);
    return member && member->get<bool>();
}

std::int64_t Fields::Number(const char* name) const
{
    // A number written with a fraction, even 3.0, is not an integer and is refused.
    const Json* member = Member(name, Is<&Json::is_number_integer>);
    return member ? member->get<std::int64_t>() : 0;
}

int Fields::Count(const char* name, int highest) const
{
    const std::int64_t number = Number(name);
    // Compared in 64 bits before the cast, as 4294967296 would otherwise turn into 0.
    if (number < 0 || number > highest)
        throw Invalid(name);
    return static_cast<int>(number);
}

int Fields::Language(const char* name) const
{
    return Count(name, Vorlex::BoardConstants::kLanguages.size() - 1);
}

std::string Fields::Text(const char* name, std::size_t maxSize) const
{
    const Json* member = Member(name, Is<&Json::is_string>);
    std::string text = member ? member->get<std::string>() : std::string();
    // The limit is in bytes, so text outside ASCII reaches it with fewer characters.
    if (text.size() > maxSize)
        throw Invalid(name);
    return text;
}

std::vector<std::string> Fields::Texts(const char* name) const
{
    const Json* member = Member(name, IsArrayOf<&Json::is_string>);
    return member ? member->get<std::vector<std::string>>() : std::vector<std::string>();
}

Fields Fields::Object(const char* name) const
{
    const Json* member = Member(name, Is<&Json::is_object>);
    return Fields(member ? *member : kNothing);
}

std::vector<Fields> Fields::Objects(const char* name) const
{
    const Json* member = Member(name, IsArrayOf<&Json::is_object>);
    // Each element becomes a Fields that points into the array, without a copy.
    return member ? std::vector<Fields>(member->begin(), member->end()) : std::vector<Fields>();
}

const Json* Fields::Member(const char* name, bool (*hasRightType)(const Json&)) const
{
    if (!Has(name))
        return nullptr;
    const Json& member = m_object->at(name);
    if (!hasRightType(member))
        throw Invalid(name);
    return &member;
}

} // namespace Backend
