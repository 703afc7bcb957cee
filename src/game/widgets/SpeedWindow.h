#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include <QtGlobal>

namespace Vorlex {

/// The player's right words per second of a round, from which a pace over the last ten seconds is read. Its slots
/// cover 200 seconds, so a pace costs two reads.
class SpeedWindow {
public:
    static constexpr int kLastTick = 5999;
    static constexpr int kHighestSpeed = 200;

    /// Notes the count as it stands at this tick, which is at most kLastTick.
    void Record(int tick, int rightWords) { m_wordCountSlots.at(tick / kTicksPerSecond) = rightWords; }

    /// Notes the counts of every second up to the tick from the moments, in milliseconds of the round, at which the
    /// right words were found: for a round that is taken up again there.
    void Replay(int tick, std::span<const int> wordTimes)
    {
        const int last = std::min(tick, kLastTick) / kTicksPerSecond;
        for (int second = 0; second <= last; ++second) {
            const int end = std::min((second + 1) * 1000, int(qint64(tick) * 1000 / kTicksPerSecond) + 1);
            m_wordCountSlots.at(second) = int(std::ranges::count_if(wordTimes, [end](int time) { return time < end; }));
        }
    }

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
