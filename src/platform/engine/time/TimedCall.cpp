/*
 * Holds scheduled calls in a list that RunDue works through in order of due time. An empty
 * callback marks an entry as cancelled or used up, and the next RunDue erases it. Handles hold
 * weak pointers, so they do not keep entries alive.
 */
#include "platform/engine/time/TimedCall.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Shielded.h"

#include <algorithm>
#include <vector>

namespace Engine {

struct TimedCall::Entry {
    Seconds due;
    std::optional<Seconds> interval;
    Callback<> callback;
};

namespace {

PerRun<std::vector<std::shared_ptr<TimedCall::Entry>>> s_entries;

void Run(TimedCall::Entry& entry)
{
    // The copy keeps the callable alive while it runs, even though a single call's entry is
    // emptied first.
    const Callback<> callback = entry.callback;
    if (!entry.interval) {
        entry.callback = nullptr;
    } else {
        // Counting from the due time avoids drift: due at 5 s with an interval of 1 s, a call run
        // at 5.02 s is next due at 6 s.
        entry.due += *entry.interval;
        // After a long stall, carry on from now instead of catching up.
        if (Clock::HasReached(entry.due))
            entry.due = Clock::Time() + *entry.interval;
    }
    Shielded(callback);
}

} // namespace

TimedCall::TimedCall(Seconds delay, std::optional<Seconds> interval, Callback<> callback)
    : m_entry(
        s_entries->emplace_back(std::make_shared<Entry>(Entry{Clock::Time() + delay, interval, std::move(callback)})))
{
}

TimedCall TimedCall::After(Seconds delay, Callback<> callback)
{
    return {delay, std::nullopt, std::move(callback)};
}

TimedCall TimedCall::Repeating(Seconds delay, Seconds interval, Callback<> callback)
{
    return {delay, interval, std::move(callback)};
}

void TimedCall::Cancel()
{
    if (const auto entry = m_entry.lock())
        entry->callback = nullptr;
}

bool TimedCall::IsPending() const
{
    const auto entry = m_entry.lock();
    return entry && entry->callback;
}

void TimedCall::RunDue()
{
    std::erase_if(*s_entries, [](const auto& entry) { return !entry->callback; });

    // Callbacks may schedule more calls and grow the list; those wait for the next RunDue.
    std::vector<std::shared_ptr<Entry>> due;
    std::ranges::copy_if(*s_entries, std::back_inserter(due),
                         [](const auto& entry) { return Clock::HasReached(entry->due); });
    std::ranges::stable_sort(due, {}, &Entry::due);
    for (const auto& entry : due)
        Run(*entry);
}

} // namespace Engine
