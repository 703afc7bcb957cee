#pragma once

#include "connector/json/JsonDocument.h"

namespace TessaroConnector {

/// An ordered map from name to JSON value, for data that has no record class.
class JsonObject {
public:
    JsonObject();

    template <HasFields T>
    [[nodiscard]] static JsonObject Of(const T& record)
    {
        JsonObject object;
        JsonWriter(object.Data()).Write(record);
        return object;
    }

    /// Throws `JsonError` unless the text is a JSON object.
    [[nodiscard]] static JsonObject Parse(std::string_view utf8);

    /// A name that is already there keeps its place.
    template <class T>
    JsonObject& Set(std::string_view name, const T& value)
    {
        JsonWriter(Member(name)).Write(value);
        return *this;
    }

    /// The member read by the plain rules; the empty `T` when it is missing. Throws `JsonError` when it is no `T`.
    template <class T>
    [[nodiscard]] T Get(std::string_view name) const
    {
        const Json* member = Find(name);
        return member ? JsonReader(*member).As<T>() : T{};
    }

    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    [[nodiscard]] std::string ToText() const { return m_document.ToText(); }
    [[nodiscard]] Json& Data() { return m_document.Data(); }
    [[nodiscard]] const Json& Data() const { return m_document.Data(); }

private:
    [[nodiscard]] Json& Member(std::string_view name);
    [[nodiscard]] const Json* Find(std::string_view name) const;

    JsonDocument m_document;
};

} // namespace TessaroConnector
