#pragma once

#include "connector/json/FieldList.h"
#include "connector/json/Json.h"
#include "connector/json/List.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace TessaroConnector {

class JsonObject;
class TypeTransitionConverter;

/// The value of a whole number that fits 64 signed bits, also when it is written as 3.0; none for any other value.
[[nodiscard]] std::optional<std::int64_t> WholeNumber(const Json& json);

/// What a reading does beyond the plain rules. Only answers are read with more than the defaults.
struct ReadingRules {
    bool singleOrArray = false; ///< Every list also accepts a lone element in place of an array.
    const TypeTransitionConverter* transitions = nullptr;
};

/// Reads one JSON value into a C++ value. Throws `JsonError` when the two do not fit.
class JsonReader {
public:
    explicit JsonReader(const Json& json, ReadingRules rules = {});

    void Read(bool& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(QString& value) const;
    void Read(std::string& value) const;
    void Read(JsonObject& value) const;

    template <std::signed_integral T>
    void Read(T& value) const
    {
        value = static_cast<T>(ReadSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    template <std::unsigned_integral T>
    void Read(T& value) const
    {
        value = static_cast<T>(ReadUnsigned(std::numeric_limits<T>::max()));
    }

    template <class T>
    requires std::is_enum_v<T>
    void Read(T& value) const { value = static_cast<T>(As<std::underlying_type_t<T>>()); }

    template <class T>
    void Read(std::optional<T>& value) const
    {
        value.reset();
        if (!IsNull())
            Read(value.emplace());
    }

    template <class T>
    void Read(std::shared_ptr<T>& value) const
    {
        value = IsNull() ? nullptr : Create<T>();
        if (value)
            Read(*value);
    }

    template <class T>
    void Read(std::vector<T>& items) const
    {
        items = ReadElements<T>(m_rules.singleOrArray);
    }

    template <class T>
    void Read(List<T>& list) const
    {
        list = IsNull() ? List<T>() : List<T>(ReadElements<T>(m_rules.singleOrArray));
    }

    template <class T>
    void Read(std::map<QString, T>& map) const
    {
        map.clear();
        for (const auto& [name, reader] : Members())
            reader.Read(map[name]);
    }

    template <HasFields T>
    void Read(T& record) const
    {
        FieldList fields;
        record.ListFields(fields);
        ReadFields(fields);
        if constexpr (requires { record.OnRead(); })
            record.OnRead();
    }

    /// For a list with a reader of its own: accepts a lone element whatever the rules, and reads by the plain ones.
    template <class T>
    void ReadSingleOrArray(List<T>& list) const
    {
        list = IsNull() ? List<T>() : List<T>(JsonReader(*m_json).ReadElements<T>(true));
    }

    template <class T>
    [[nodiscard]] T As() const
    {
        T value{};
        Read(value);
        return value;
    }

    [[nodiscard]] bool IsNull() const;

private:
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Create() const
    {
        if constexpr (std::derived_from<T, Record>) {
            if (const auto substitute = CreateSubstitute(typeid(T)))
                return std::static_pointer_cast<T>(substitute);
        }
        return std::make_shared<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<T> ReadElements(bool acceptSingle) const
    {
        const std::vector<JsonReader> elements = Elements(acceptSingle);
        std::vector<T> items(elements.size());
        for (std::size_t index = 0; index < items.size(); ++index)
            elements[index].Read(items[index]);
        return items;
    }

    [[nodiscard]] std::int64_t ReadSigned(std::int64_t min, std::int64_t max) const;
    [[nodiscard]] std::uint64_t ReadUnsigned(std::uint64_t max) const;
    [[nodiscard]] std::shared_ptr<Record> CreateSubstitute(const std::type_info& declared) const;
    [[nodiscard]] std::vector<JsonReader> Elements(bool acceptSingle) const;
    [[nodiscard]] std::vector<std::pair<QString, JsonReader>> Members() const;
    void ReadFields(const FieldList& fields) const;
    void Expect(bool fits, const char* expected) const;

    const Json* m_json;
    ReadingRules m_rules;
};

} // namespace TessaroConnector
