#pragma once

#include <chrono>

namespace TessaroConnector {

/// The pause after network failures: 5 seconds, doubling with each failure in a row up to 120.
class BackOff {
public:
    using Seconds = std::chrono::duration<double>;

    static constexpr std::chrono::seconds kFirstWait{5};
    static constexpr std::chrono::seconds kLongestWait{120};

    /// Begins the next pause and tells its length.
    std::chrono::seconds Begin();

    /// The next pause is the shortest again.
    void Reset();

    [[nodiscard]] bool IsWaiting() const { return m_queueWait > Seconds::zero(); }
    void CountDown(Seconds elapsed) { m_queueWait -= elapsed; }

private:
    Seconds m_queueWait{};
    int m_queueWaitMultiplier = 0;
};

} // namespace TessaroConnector
