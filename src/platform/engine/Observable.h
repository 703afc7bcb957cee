#pragma once

#include "platform/engine/Event.h"

#include <utility>

namespace Engine {

/// A value whose observers hear of every change, synchronously.
template <class T>
class Observable {
public:
    [[nodiscard]] const T& Value() const { return m_value; }

    void Set(const T& value)
    {
        if (std::exchange(m_value, value) != value)
            OnChanged.Raise(m_value);
    }

    Event<const T&> OnChanged;

private:
    T m_value{};
};

} // namespace Engine
