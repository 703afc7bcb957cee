#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/time/Clock.h"

#include <optional>

namespace Engine {

/// A call that is due later. It goes on while its owner is inactive and dies with it. The object is only a handle:
/// dropping it cancels nothing.
class TimedCall {
public:
    TimedCall() = default;

    /// Calls in the first frame from the next one on in which `delay` has passed.
    static TimedCall After(Seconds delay, Callback<> callback);

    /// Calls after `delay` and then every `interval`, at most once a frame.
    static TimedCall Repeating(Seconds delay, Seconds interval, Callback<> callback);

    void Cancel();
    [[nodiscard]] bool IsPending() const;

    /// For RunFrame.
    static void RunDue();

    struct Entry;

private:
    TimedCall(Seconds delay, std::optional<Seconds> interval, Callback<> callback);

    std::weak_ptr<Entry> m_entry;
};

} // namespace Engine
