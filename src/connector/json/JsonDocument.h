#pragma once

#include "connector/json/JsonReader.h"
#include "connector/json/JsonWriter.h"

#include <memory>
#include <string>
#include <string_view>

namespace TessaroConnector {

/// Owns one JSON value, and keeps the JSON library's header away from those who use it.
class JsonDocument {
public:
    JsonDocument();
    JsonDocument(const JsonDocument& other);
    JsonDocument(JsonDocument&& other) noexcept;
    JsonDocument& operator=(JsonDocument other) noexcept;
    ~JsonDocument();

    /// Throws `JsonError` for a text that is malformed or nested absurdly deep.
    [[nodiscard]] static JsonDocument Parse(std::string_view utf8);

    /// UTF-8, without indentation.
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] Json& Data() { return *m_json; }
    [[nodiscard]] const Json& Data() const { return *m_json; }

private:
    std::unique_ptr<Json> m_json;
};

/// The JSON text of a record, a list or a simple value.
template <class T>
[[nodiscard]] std::string ToJson(const T& value)
{
    JsonDocument document;
    JsonWriter(document.Data()).Write(value);
    return document.ToText();
}

/// Reads a JSON text as `T`. Throws `JsonError`.
template <class T>
[[nodiscard]] T FromJson(std::string_view utf8, ReadingRules rules = {})
{
    return JsonReader(JsonDocument::Parse(utf8).Data(), rules).As<T>();
}

/// Reads a JSON text that a record carries in a text member; the empty `T` when there is none. Throws `JsonError`.
template <class T>
[[nodiscard]] T FromEmbeddedJson(const OptionalText& text)
{
    return text ? FromJson<T>(text->toStdString()) : T{};
}

} // namespace TessaroConnector
