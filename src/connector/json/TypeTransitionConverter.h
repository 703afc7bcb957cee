#pragma once

#include "connector/json/FieldList.h"

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

namespace TessaroConnector {

/// Says which subclass the reader creates in place of a declared class.
class TypeTransitionConverter {
public:
    template <std::derived_from<Record> From, std::derived_from<From> To>
    void Add()
    {
        Add(typeid(From), {typeid(To), []() -> std::shared_ptr<Record> { return std::make_shared<To>(); }});
    }

    [[nodiscard]] bool CanConvert(std::type_index declared) const;

    /// The substitute of the class, or the class itself.
    [[nodiscard]] std::type_index TargetOf(std::type_index declared) const;

    /// A new object of the substitute; null when the class has none.
    [[nodiscard]] std::shared_ptr<Record> Create(std::type_index declared) const;

private:
    struct Target {
        std::type_index type;
        std::shared_ptr<Record> (*create)();
    };

    void Add(std::type_index declared, Target target);

    std::map<std::type_index, Target> m_targets;
};

} // namespace TessaroConnector
