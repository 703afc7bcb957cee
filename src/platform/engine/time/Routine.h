#pragma once

#include "platform/engine/time/Clock.h"

#include <QPointer>

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

/// `co_await NextFrame()` goes on in the next frame, after the behaviours' updates.
struct NextFrame { };

/// `co_await EndOfFrame()` goes on when the coming or running frame has done everything else.
struct EndOfFrame { };

/// `co_await Until([this] { ... })` tests the condition now and then once a frame. Let the lambda capture only
/// pointers and references: GCC 12 destroys other captures twice inside a co_await.
class Until {
public:
    explicit Until(std::function<bool()> condition)
        : isMet(std::move(condition))
    {
    }

    std::function<bool()> isMet;
};

enum class FramePhase { AfterUpdate, EndOfFrame };

struct RunningRoutine;

/// Refers to a started routine. Dropping the handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine);

    /// A routine that stops itself runs on to its next co_await.
    void Stop();
    [[nodiscard]] bool IsRunning() const;

private:
    std::weak_ptr<RunningRoutine> m_routine;
};

/// A step-wise piece of game logic: a coroutine that can co_await a duration, NextFrame, EndOfFrame, Until or another
/// Routine. It does nothing until Behaviour::StartRoutine takes it. Pass its parameters by value.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs the routine up to its first wait; it ends with its owner at the latest.
    static RoutineHandle Start(Routine routine, const QObject* owner);
    static void StopAll(const QObject* owner);

    /// For RunFrame.
    static void ResumeDue(FramePhase phase);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine);

    void Begin(const RunningRoutine& running);
    void ResumeIfDue(FramePhase phase);

    std::coroutine_handle<promise_type> m_coroutine;
};

class Routine::promise_type {
public:
    /// Suspends unless what is waited for has already happened.
    struct Wait : std::suspend_always {
        bool isOver = false;
        [[nodiscard]] bool await_ready() const noexcept { return isOver; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { }
    void unhandled_exception();

    Wait await_transform(Seconds duration);
    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(const Until& until);
    Wait await_transform(Routine&& inner);

private:
    friend class Routine;

    const RunningRoutine* m_running = nullptr;
    std::function<bool(FramePhase)> m_isDue;
};

} // namespace Engine
