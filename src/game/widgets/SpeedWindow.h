#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace Vorlex {

/// The player's right words per second of a round, from which a pace over the last ten seconds is read. Its slots
/// cover 200 seconds, so a pace costs two reads.
class SpeedWindow {
public:
    static constexpr int kLastTick = 5999;
    static constexpr int kHighestSpeed = 200;

    /// Notes the count as it stands at this tick, which is at most kLastTick.
    void Record(int tick, int rightWords) { m_wordCountSlots.at(tick / kTicksPerSecond) = rightWords; }

    /// Words a 120-s round would yield at the pace of the last ten seconds, scaled to 0..200; none in the first second.
    [[nodiscard]] std::optional<int> Speed(int tick) const
    {
        const int second = tick / kTicksPerSecond;
        const int start = std::max(0, second - kWindow);
        const int seconds = second - start;
        if (seconds < 1)
            return std::nullopt;
        const double perSecond = double(m_wordCountSlots.at(second) - m_wordCountSlots.at(start)) / seconds;
        return std::min(kHighestSpeed, int(perSecond * 120 / 100 * 200));
    }

private:
    static constexpr int kTicksPerSecond = 30;
    static constexpr int kWindow = 10;

    std::array<int, (kLastTick + 1) / kTicksPerSecond> m_wordCountSlots{};
};

} // namespace Vorlex
