#include "connector/json/JsonWriter.h"

#include "connector/json/JsonObject.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace TessaroConnector {

JsonWriter::JsonWriter(Json& json)
    : m_json(&json)
{
}

void JsonWriter::Write(std::nullptr_t)
{
    *m_json = nullptr;
}

void JsonWriter::Write(bool value)
{
    *m_json = value;
}

void JsonWriter::Write(float value)
{
    // By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double widened = 0;
    std::from_chars(text.data(), end, widened);
    Write(widened);
}

void JsonWriter::Write(double value)
{
    *m_json = value;
}

void JsonWriter::Write(const char* value)
{
    Write(std::string(value));
}

void JsonWriter::Write(const QString& value)
{
    Write(value.toStdString());
}

void JsonWriter::Write(std::string value)
{
    *m_json = std::move(value);
}

void JsonWriter::Write(const JsonObject& value)
{
    *m_json = value.Data();
}

void JsonWriter::WriteSigned(std::int64_t value)
{
    *m_json = value;
}

void JsonWriter::WriteUnsigned(std::uint64_t value)
{
    *m_json = value;
}

void JsonWriter::WriteFields(const FieldList& fields)
{
    BeginObject(fields.All().size());
    for (const Field& field : fields.All()) {
        JsonWriter member = AddMember(field.name);
        field.write(member, field.address);
    }
}

void JsonWriter::BeginArray(std::size_t size)
{
    *m_json = Json::array();
    m_json->get_ref<Json::array_t&>().reserve(size);
}

void JsonWriter::BeginObject(std::size_t size)
{
    // An ordered object that has to grow copies every member, with all that is below it.
    *m_json = Json::object();
    m_json->get_ref<Json::object_t&>().reserve(size);
}

JsonWriter JsonWriter::AddElement()
{
    return JsonWriter(m_json->emplace_back());
}

JsonWriter JsonWriter::AddMember(std::string_view name)
{
    return JsonWriter((*m_json)[std::string(name)]);
}

} // namespace TessaroConnector
