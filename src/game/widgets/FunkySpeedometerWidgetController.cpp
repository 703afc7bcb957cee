/*
 * Drives a row of ten bars from the player's recent pace. A tick notes the count of right words,
 * every tenth one relights the bars that the speed reaches, and then the bars above it sink a
 * little. m_values holds the levels, and the tweens only carry the items towards them.
 */
#include "game/widgets/FunkySpeedometerWidgetController.h"

#include "game/record/GameResultData.h"
#include "platform/engine/animation/Tweens.h"

namespace Vorlex {

using namespace std::chrono_literals;

namespace {

constexpr int kMeasureEvery = 10;
constexpr int kSpeedPerBar = 20;
constexpr Engine::Seconds kFade = 0.1s;

} // namespace

void FunkySpeedometerWidgetController::Tick()
{
    const int t = ++ticksPassed;
    if (t <= SpeedWindow::kLastTick)
        m_wordCountSlots.Record(t, GameResultData::Instance()->numberOfRightWords);
    if (t % kMeasureEvery == 0) {
        if (t <= SpeedWindow::kLastTick)
            m_speed = m_wordCountSlots.Speed(t).value_or(m_speed);
        Light();
    }
    Decay();
}

int FunkySpeedometerWidgetController::LitBars() const
{
    // A speed of 100 gives 4, so bars 0 to 4 light; a speed below 20 gives -1 and lights none.
    return std::min(kBars - 1, m_speed / kSpeedPerBar - 1);
}

void FunkySpeedometerWidgetController::Light()
{
    for (int bar = 0; bar <= LitBars(); ++bar) {
        m_values[bar] = 1;
        FadeTo(bar, 1);
    }
}

void FunkySpeedometerWidgetController::Decay()
{
    // The highest bar still glowing has to be found before the levels drop, since each step
    // depends on how far a bar lies below it.
    int top = 0;
    for (int bar = kBars - 1; bar >= 0; --bar) {
        if (m_values[bar] > 0) {
            top = bar;
            break;
        }
    }
    for (int bar = LitBars() + 1; bar < kBars; ++bar) {
        const double step = bar == top ? 0.05 : bar == top - 1 ? 0.06 : bar == top - 2 ? 0.07 : 0.1;
        m_values[bar] = std::max(0.0, m_values[bar] - step);
    }
    for (int bar = 0; bar < kBars; ++bar)
        FadeTo(bar, m_values[bar]);
}

void FunkySpeedometerWidgetController::FadeTo(int bar, double level)
{
    if (bar >= m_bars.size())
        return;
    m_fades[bar].Kill();
    m_fades[bar] = Engine::Tweens::Fade(m_bars[bar], level, kFade);
}

} // namespace Vorlex
