/*
 * Turns JSON values into typed members and throws JsonError when a value does not fit. For a
 * record, each JSON member is matched to a field, whose read function gets a new reader for that
 * value, so nested data is read by recursion. The reading rules are handed on to these inner
 * readers. A reader only points at its JSON value, which must outlive it.
 */
#include "connector/json/JsonReader.h"

#include "connector/json/JsonObject.h"
#include "connector/json/TypeTransitionConverter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace TessaroConnector {
namespace {

/// Up to here a double holds every whole number exactly.
constexpr double kLargestExactInteger = 0x1p53;

} // namespace

// Accepts a float that has no fraction: 5.0 gives 5, 5.5 gives nothing. The size check must
// precede the conversion, since a double beyond the 64-bit range cannot be converted validly.
// Unsigned numbers above the signed maximum are refused too.
std::optional<std::int64_t> WholeNumber(const Json& json)
{
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        if (std::trunc(number) != number || std::abs(number) > kLargestExactInteger)
            return std::nullopt;
    }
    if (!json.is_number() || (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())))
        return std::nullopt;
    return json.get<std::int64_t>();
}

JsonReader::JsonReader(const Json& json, ReadingRules rules)
    : m_json(&json)
    , m_rules(rules)
{
}

bool JsonReader::IsNull() const
{
    return m_json->is_null();
}

void JsonReader::Read(bool& value) const
{
    Expect(m_json->is_boolean(), "a boolean");
    value = m_json->get<bool>();
}

void JsonReader::Read(float& value) const
{
    // Goes through double so that a number such as 1e300 is refused before the narrowing cast.
    const auto number = As<double>();
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a single-precision number");
    value = static_cast<float>(number);
}

void JsonReader::Read(double& value) const
{
    Expect(m_json->is_number(), "a number");
    value = m_json->get<double>();
}

void JsonReader::Read(QString& value) const
{
    Expect(m_json->is_string() || IsNull(), "a text");
    value = IsNull() ? QString() : QString::fromStdString(m_json->get_ref<const std::string&>());
}

void JsonReader::Read(std::string& value) const
{
    Expect(m_json->is_string() || IsNull(), "a text");
    value = IsNull() ? std::string() : m_json->get<std::string>();
}

void JsonReader::Read(JsonObject& value) const
{
    Expect(m_json->is_object(), "an object");
    value.Data() = *m_json;
}

std::int64_t JsonReader::ReadSigned(std::int64_t min, std::int64_t max) const
{
    const auto number = WholeNumber(*m_json);
    Expect(number && *number >= min && *number <= max, "a whole number within the member's range");
    return *number;
}

std::uint64_t JsonReader::ReadUnsigned(std::uint64_t max) const
{
    // Numbers held as unsigned are taken directly, as they may exceed the signed range. Others
    // take the signed path, where the minimum of 0 refuses -1 but 5.0 still passes.
    const auto number = m_json->is_number_unsigned()
        ? m_json->get<std::uint64_t>()
        : static_cast<std::uint64_t>(ReadSigned(0, std::numeric_limits<std::int64_t>::max()));
    Expect(number <= max, "a whole number within the member's range");
    return number;
}

std::shared_ptr<Record> JsonReader::CreateSubstitute(const std::type_info& declared) const
{
    return m_rules.transitions ? m_rules.transitions->Create(declared) : nullptr;
}

std::vector<JsonReader> JsonReader::Elements(bool acceptSingle) const
{
    if (IsNull())
        return {};
    if (!m_json->is_array()) {
        Expect(acceptSingle, "an array");
        // A bare value becomes a list of one, read by this same reader.
        return {*this};
    }

    std::vector<JsonReader> elements;
    elements.reserve(m_json->size());
    for (const Json& element : *m_json) {
        // Leaving out null here spares everything that walks a list a test of each element.
        if (!element.is_null())
            elements.emplace_back(element, m_rules);
    }
    return elements;
}

// Unlike Elements, this keeps members whose value is null, so their names are not lost.
std::vector<std::pair<QString, JsonReader>> JsonReader::Members() const
{
    if (IsNull())
        return {};
    Expect(m_json->is_object(), "an object");

    std::vector<std::pair<QString, JsonReader>> members;
    for (const auto& [name, value] : m_json->get_ref<const Json::object_t&>())
        members.emplace_back(QString::fromStdString(name), JsonReader(value, m_rules));
    return members;
}

void JsonReader::ReadFields(const FieldList& fields) const
{
    // A null leaves the record's members as they were, as does a member missing from the JSON.
    if (IsNull())
        return;
    Expect(m_json->is_object(), "an object");

    for (const auto& [name, value] : m_json->get_ref<const Json::object_t&>()) {
        const Field* field = fields.Find(name);
        // Unknown names and write-only fields are skipped, so additional data in an answer does no
        // harm.
        if (!field || !field->read)
            continue;
        try {
            field->read(JsonReader(value, m_rules), field->address);
        } catch (const JsonError& error) {
            // Each level puts its name in front, which builds a path: a text in the number "age"
            // inside "user" gives "user: age: expected a number, found string".
            throw JsonError(name + ": " + error.what());
        }
    }
}

void JsonReader::Expect(bool fits, const char* expected) const
{
    // The value itself stays out of the message, which is logged: it may be a credential.
    if (!fits)
        throw JsonError(std::string("expected ") + expected + ", found " + m_json->type_name());
}

} // namespace TessaroConnector
