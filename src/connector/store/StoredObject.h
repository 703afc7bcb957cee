#pragma once

#include "connector/json/JsonDocument.h"

#include <any>

namespace TessaroConnector {

/// An object in a store, with its type erased.
class StoredObject {
public:
    template <class T>
    explicit StoredObject(std::shared_ptr<T> object)
        : m_object(std::shared_ptr<Held<T>>(std::move(object)))
        , m_toJson(&JsonOf<Held<T>>)
    {
    }

    /// Throws `JsonError`.
    template <class T>
    [[nodiscard]] static StoredObject Parse(std::string_view json)
    {
        auto object = FromJson<std::shared_ptr<T>>(json);
        if (!object)
            throw JsonError("the stored object is null");
        return StoredObject(std::move(object));
    }

    /// The object itself, not a copy. Throws `std::bad_cast` when it is no `T`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> As() const
    {
        const auto& object = std::any_cast<const std::shared_ptr<Held<T>>&>(m_object);
        if constexpr (std::derived_from<T, Record>)
            return object ? std::shared_ptr<T>(object, &dynamic_cast<T&>(*object)) : nullptr;
        else
            return object;
    }

    [[nodiscard]] std::string ToText() const { return m_toJson(m_object); }

private:
    /// Records are held by their base, so that one can be stored as any of its classes and asked for as another.
    template <class T>
    using Held = std::conditional_t<std::derived_from<T, Record>, Record, T>;

    template <class T>
    [[nodiscard]] static std::string JsonOf(const std::any& held)
    {
        const auto& object = std::any_cast<const std::shared_ptr<T>&>(held);
        if constexpr (requires { object->StoredText(); }) {
            if (object)
                return object->StoredText();
        }
        return ToJson(object);
    }

    std::any m_object;
    std::string (*m_toJson)(const std::any&);
};

} // namespace TessaroConnector
