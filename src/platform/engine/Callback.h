#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>

namespace Engine {

/// A function tied to an owner, written `{this, [this] { ... }}` or `{this, &Screen::Refresh}`. Calling it does
/// nothing once the owner is gone, or when it is none. The function may leave out all the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) { }

    template <std::derived_from<QObject> Owner, class Function>
    Callback(Owner* owner, Function function)
        : m_owner(owner)
        , m_isOwned(true)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            Hold(std::bind_front(function, owner));
        else
            Hold(std::move(function));
    }

    /// For a function that refers to nothing that could vanish before it is called.
    template <class Function>
    [[nodiscard]] static Callback Unowned(Function function)
    {
        Callback callback;
        callback.Hold(std::move(function));
        return callback;
    }

    /// Whether a call would reach a function.
    explicit operator bool() const { return m_function && (!m_isOwned || m_owner); }

    [[nodiscard]] const QObject* Owner() const { return m_owner; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const auto function = m_function; // The call may replace or destroy this callback.
        (*function)(std::forward<Args>(args)...);
    }

private:
    using Holder = std::function<void(Args...)>;

    template <class Function>
    void Hold(Function function)
    {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            m_function = std::make_shared<Holder>(std::move(function));
        else
            m_function = std::make_shared<Holder>([function = std::move(function)](Args...) mutable { function(); });
    }

    std::shared_ptr<Holder> m_function;
    QPointer<const QObject> m_owner;
    bool m_isOwned = false;
};

} // namespace Engine
