#pragma once

#include "helpcenter/core/Dispatcher.h"
#include "helpcenter/core/WorkerPool.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

namespace QorCenterTool {

enum class FutureState : std::int32_t { Pending = 0, Processing = 1, Success = 2, Error = 3 };

/// Thrown when a future is used against its states.
class InvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class IFuture;

/// A method of an object, called with the completed future. Two are the same when they name the same method of the
/// same object; once the object is gone the call does nothing.
template <class T>
class FutureCallback {
public:
    template <std::derived_from<QObject> Owner>
    FutureCallback(Owner* owner, void (Owner::*method)(IFuture<T>&))
        : m_owner(owner)
        , m_object(owner)
        , m_function([owner, method](IFuture<T>& future) { (owner->*method)(future); })
    {
        static_assert(sizeof(method) <= sizeof(m_method));
        std::memcpy(m_method.data(), &method, sizeof(method));
    }

    /// A function with no owner, which is never the same as another callback.
    template <class Function>
    [[nodiscard]] static FutureCallback Unowned(Function function)
    {
        return FutureCallback(std::function<void(IFuture<T>&)>(std::move(function)));
    }

    void operator()(IFuture<T>& future) const
    {
        if (m_object && !m_owner)
            return;
        m_function(future);
    }

    friend bool operator==(const FutureCallback& left, const FutureCallback& right)
    {
        return left.m_object && left.m_object == right.m_object && left.m_method == right.m_method;
    }

private:
    explicit FutureCallback(std::function<void(IFuture<T>&)> function)
        : m_function(std::move(function))
    {
    }

    QPointer<const QObject> m_owner;
    const void* m_object = nullptr;
    std::array<char, 2 * sizeof(void*)> m_method{};
    std::function<void(IFuture<T>&)> m_function;
};

/// The read side of a result that arrives later. Its callbacks always run on the main thread.
template <class T>
class IFuture {
public:
    virtual ~IFuture() = default;
    [[nodiscard]] virtual FutureState State() const = 0;
    [[nodiscard]] virtual const T& Value() const = 0;
    [[nodiscard]] virtual std::exception_ptr Error() const = 0;
    virtual IFuture& OnSuccess(FutureCallback<T> callback) = 0;
    virtual IFuture& OnError(FutureCallback<T> callback) = 0;
    virtual IFuture& OnComplete(FutureCallback<T> callback) = 0;
};

/// A result that is assigned once, by its work on a pool thread or by a caller. Only its state is shared with the
/// pool thread: the value and the error are written before it (release) and read after it (acquire). The callback
/// lists belong to the main thread.
template <class T>
class Future : public IFuture<T>, public std::enable_shared_from_this<Future<T>> {
    struct Token { };

public:
    using Callback = FutureCallback<T>;

    explicit Future(Token) { }

    [[nodiscard]] static std::shared_ptr<Future> Create() { return std::make_shared<Future>(Token{}); }

    [[nodiscard]] FutureState State() const override { return _state.load(std::memory_order_acquire); }

    [[nodiscard]] const T& Value() const override
    {
        if (State() != FutureState::Success)
            throw InvalidOperation("value is not available unless state is Success.");
        return _value;
    }

    [[nodiscard]] std::exception_ptr Error() const override
    {
        if (State() != FutureState::Error)
            throw InvalidOperation("error is not available unless state is Error.");
        return _error;
    }

    Future& OnSuccess(Callback callback) override
    {
        const FutureState state = State();
        if (state == FutureState::Success)
            RunFinished(std::move(callback));
        else if (state != FutureState::Error)
            AddOnce(_successCallbacks, std::move(callback));
        return *this;
    }

    Future& OnError(Callback callback) override
    {
        const FutureState state = State();
        if (state == FutureState::Error)
            RunFinished(std::move(callback));
        else if (state != FutureState::Success)
            AddOnce(_errorCallbacks, std::move(callback));
        return *this;
    }

    Future& OnComplete(Callback callback) override
    {
        const FutureState state = State();
        if (state == FutureState::Success || state == FutureState::Error) {
            RunFinished(std::move(callback));
            return *this;
        }
        AddOnce(_successCallbacks, callback);
        AddOnce(_errorCallbacks, std::move(callback));
        return *this;
    }

    /// Starts the work on a pool thread and returns at once. What it returns completes the future, what it throws
    /// fails it.
    template <class Function>
    Future& Process(Function func)
    {
        if (State() != FutureState::Pending)
            throw InvalidOperation("Cannot process a future that isn't in the Pending state.");
        _state.store(FutureState::Processing, std::memory_order_release);
        WorkerPool::Start([self = this->shared_from_this(), func = std::move(func)]() mutable {
            try {
                self->AssignImpl(func());
            } catch (...) {
                self->FailImpl(std::current_exception());
            }
        });
        return *this;
    }

    void Assign(T value)
    {
        if (State() != FutureState::Pending)
            throw InvalidOperation("Cannot assign a value to a future that isn't in the Pending state.");
        AssignImpl(std::move(value));
    }

    void Fail(std::exception_ptr error)
    {
        if (State() != FutureState::Pending)
            throw InvalidOperation("Cannot fail future that isn't in the Pending state.");
        FailImpl(std::move(error));
    }

private:
    void AssignImpl(T value)
    {
        _value = std::move(value);
        _error = nullptr;
        _state.store(FutureState::Success, std::memory_order_release);
        Dispatcher::InvokeAsync([self = this->shared_from_this()] { self->FlushSuccessCallbacks(); });
    }

    void FailImpl(std::exception_ptr error)
    {
        _value = T{};
        _error = std::move(error);
        _state.store(FutureState::Error, std::memory_order_release);
        Dispatcher::InvokeAsync([self = this->shared_from_this()] { self->FlushErrorCallbacks(); });
    }

    void FlushSuccessCallbacks() { Flush(_successCallbacks); }
    void FlushErrorCallbacks() { Flush(_errorCallbacks); }

    /// A callback that throws ends the flush there and leaves the lists as they are.
    void Flush(const std::vector<Callback>& list)
    {
        const std::vector<Callback> callbacks = list;
        for (const Callback& callback : callbacks)
            callback(*this);
        _successCallbacks.clear();
        _errorCallbacks.clear();
    }

    void RunFinished(Callback callback)
    {
        if (Dispatcher::IsMainThread())
            callback(*this);
        else
            Dispatcher::InvokeAsync(
                [self = this->shared_from_this(), callback = std::move(callback)] { callback(*self); });
    }

    static void AddOnce(std::vector<Callback>& callbacks, Callback callback)
    {
        if (std::ranges::find(callbacks, callback) == callbacks.end())
            callbacks.push_back(std::move(callback));
    }

    std::atomic<FutureState> _state = FutureState::Pending;
    T _value{};
    std::exception_ptr _error;
    std::vector<Callback> _successCallbacks;
    std::vector<Callback> _errorCallbacks;
};

} // namespace QorCenterTool
