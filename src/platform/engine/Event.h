#pragma once

#include "platform/engine/Callback.h"

#include <vector>

namespace Engine {

/// Calls its handlers synchronously, in the order they subscribed. A subscription dies with its owner. While the event
/// fires, a handler may subscribe (heard from the next time on), unsubscribe (at once) or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(Handler handler)
    {
        std::erase_if(m_handlers, [](const auto& held) { return !*held; });
        m_handlers.push_back(std::make_shared<Handler>(std::move(handler)));
    }

    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function)
    {
        Subscribe(Handler(owner, std::move(function)));
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const QObject* owner)
    {
        for (const auto& handler : m_handlers) {
            if (handler->Owner() == owner)
                *handler = nullptr;
        }
    }

    void Clear()
    {
        for (const auto& handler : m_handlers)
            *handler = nullptr;
    }

    void Raise(Args... args) const
    {
        const auto handlers = m_handlers;
        for (const auto& handler : handlers)
            (*handler)(args...);
    }

private:
    std::vector<std::shared_ptr<Handler>> m_handlers;
};

} // namespace Engine
