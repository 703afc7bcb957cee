/*
 * Runs coroutines in steps. Start takes a routine to its first wait, each co_await stores a test
 * in the promise, and ResumeDue resumes the routines whose test passes in the given phase. An
 * awaited inner routine is owned by the outer one's test and shares its RunningRoutine, so one
 * stop ends the whole chain. Stopping only sets a mark; the entry leaves the list in a later
 * ResumeDue.
 */
#include "platform/engine/time/Routine.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Shielded.h"

#include <utility>
#include <vector>

namespace Engine {

struct RunningRoutine {
    Routine routine;
    QPointer<const QObject> owner;
    bool isOver = false;

    // The QPointer turns null when the owner is destroyed, which ends the routine without any call
    // to StopAll.
    [[nodiscard]] bool IsAlive() const { return owner && !isOver; }
};

namespace {
PerRun<std::vector<std::shared_ptr<RunningRoutine>>> s_running;
}

RoutineHandle::RoutineHandle(std::weak_ptr<RunningRoutine> routine)
    : m_routine(std::move(routine))
{
}

void RoutineHandle::Stop()
{
    if (const auto routine = m_routine.lock())
        routine->isOver = true;
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = m_routine.lock();
    return routine && routine->IsAlive();
}

Routine::Routine(std::coroutine_handle<promise_type> coroutine)
    : m_coroutine(coroutine)
{
}

Routine::Routine(Routine&& other) noexcept
    : m_coroutine(std::exchange(other.m_coroutine, nullptr))
{
}

Routine::~Routine()
{
    if (m_coroutine)
        m_coroutine.destroy();
}

RoutineHandle Routine::Start(Routine routine, const QObject* owner)
{
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner});
    s_running->push_back(running);
    running->routine.Begin(*running);
    // Or-ing keeps a stop that was requested while the body ran.
    running->isOver |= running->routine.m_coroutine.done();
    return RoutineHandle(running);
}

void Routine::StopAll(const QObject* owner)
{
    for (const auto& running : *s_running)
        running->isOver |= running->owner == owner;
}

void Routine::ResumeDue(FramePhase phase)
{
    std::erase_if(*s_running, [](const auto& running) { return !running->IsAlive(); });
    // Resumed code may start routines and so grow the list; iterating over a copy stays valid, and
    // newcomers wait for the next call.
    const auto snapshot = *s_running;
    for (const auto& running : snapshot) {
        running->routine.ResumeIfDue(phase);
        running->isOver |= running->routine.m_coroutine.done();
    }
}

void Routine::Begin(const RunningRoutine& running)
{
    m_coroutine.promise().m_running = &running;
    m_coroutine.resume();
}

void Routine::ResumeIfDue(FramePhase phase)
{
    // Asked twice, because the test runs an inner routine, which may stop this one.
    const promise_type& promise = m_coroutine.promise();
    if (promise.m_running->IsAlive() && promise.m_isDue(phase) && promise.m_running->IsAlive())
        m_coroutine.resume();
}

void Routine::promise_type::unhandled_exception()
{
    // Rethrows the active exception inside Shielded. Once this returns, the coroutine goes to its
    // final suspend, so done() reports it as finished.
    Shielded([] { throw; });
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Seconds duration)
{
    // The frame test makes even a zero wait last into a later frame: one begun in frame 7 resumes
    // in frame 8 at the earliest.
    m_isDue = [due = Clock::Time() + duration, frame = Clock::FrameCount()](FramePhase phase) {
        return phase == FramePhase::AfterUpdate && Clock::FrameCount() > frame && Clock::HasReached(due);
    };
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(NextFrame)
{
    return await_transform(Seconds::zero());
}

Routine::promise_type::Wait Routine::promise_type::await_transform(EndOfFrame)
{
    m_isDue = [](FramePhase phase) { return phase == FramePhase::EndOfFrame; };
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(const Until& until)
{
    m_isDue = [isMet = until.isMet](FramePhase phase) { return phase == FramePhase::AfterUpdate && isMet(); };
    // For a stopped routine the condition is not evaluated and the wait suspends, so the body does
    // not run on.
    return {.isOver = m_running->IsAlive() && until.isMet()};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine&& inner)
{
    // std::function needs a copyable callable, but Routine can only be moved, hence the shared
    // pointer.
    const auto routine = std::make_shared<Routine>(std::move(inner));
    m_isDue = [routine](FramePhase phase) {
        routine->ResumeIfDue(phase);
        return routine->m_coroutine.done();
    };
    if (m_running->IsAlive())
        routine->Begin(*m_running);
    // An inner routine that finishes without suspending lets the outer one continue at once,
    // unless the routine was stopped meanwhile.
    return {.isOver = routine->m_coroutine.done() && m_running->IsAlive()};
}

} // namespace Engine
