#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Backend {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

/// Tells the backend what time it is. Called from the server's threads.
using Clock = std::function<Time()>;

/// Milliseconds since 1970, as the wire and the database hold a time.
[[nodiscard]] constexpr std::int64_t ToMillis(Time time)
{
    return time.time_since_epoch().count();
}

[[nodiscard]] constexpr Time FromMillis(std::int64_t millis)
{
    return Time{Duration{millis}};
}

[[nodiscard]] inline Time SystemTime()
{
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

} // namespace Backend
