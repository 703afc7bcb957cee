#pragma once

#include "connector/json/FieldList.h"
#include "connector/json/Json.h"
#include "connector/json/List.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace TessaroConnector {

class JsonObject;

/// Writes a C++ value into one JSON value: every member, null for none, enumerations as numbers, lists as arrays.
class JsonWriter {
public:
    explicit JsonWriter(Json& json);

    void Write(std::nullptr_t);
    void Write(bool value);
    void Write(float value);
    void Write(double value);
    void Write(const char* value);
    void Write(const QString& value);
    void Write(std::string value);
    void Write(const JsonObject& value);

    template <std::signed_integral T>
    void Write(T value)
    {
        WriteSigned(value);
    }

    template <std::unsigned_integral T>
    void Write(T value)
    {
        WriteUnsigned(value);
    }

    template <class T>
    requires std::is_enum_v<T>
    void Write(T value) { Write(static_cast<std::underlying_type_t<T>>(value)); }

    template <class T>
    void Write(const std::optional<T>& value)
    {
        value ? Write(*value) : Write(nullptr);
    }

    template <class T>
    void Write(const std::shared_ptr<T>& value)
    {
        value ? Write(*value) : Write(nullptr);
    }

    template <class T>
    void Write(const std::vector<T>& items)
    {
        BeginArray(items.size());
        for (const T& item : items)
            AddElement().Write(item);
    }

    template <class T>
    void Write(const List<T>& list)
    {
        list.IsPresent() ? Write(list.Items()) : Write(nullptr);
    }

    template <class T>
    void Write(const std::map<QString, T>& map)
    {
        BeginObject(map.size());
        for (const auto& [name, value] : map)
            AddMember(name.toStdString()).Write(value);
    }

    template <HasFields T>
    void Write(const T& record)
    {
        // One list serves reading too, hence the cast; listing the fields changes nothing.
        FieldList fields;
        const_cast<T&>(record).ListFields(fields);
        WriteFields(fields);
    }

private:
    void WriteSigned(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    void WriteFields(const FieldList& fields);
    void BeginArray(std::size_t size);
    void BeginObject(std::size_t size);
    [[nodiscard]] JsonWriter AddElement();
    [[nodiscard]] JsonWriter AddMember(std::string_view name);

    Json* m_json;
};

} // namespace TessaroConnector
