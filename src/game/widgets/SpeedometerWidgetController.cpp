/*
 * Shows two readings of the player's pace: the text gives the average over the whole round so far,
 * the bar the speed of the last ten seconds against the best one seen. Both stay at zero through
 * the first second, and both freeze after the last tick that the window covers.
 */
#include "game/widgets/SpeedometerWidgetController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "platform/engine/animation/Tweens.h"

#include <cmath>

namespace Vorlex {

using namespace std::chrono_literals;

void SpeedometerWidgetController::Reset()
{
    m_currentSpeedText->SetText("0");
    m_needle.Kill();
    m_currentSpeedSlider->SetFillAmount(0);
}

void SpeedometerWidgetController::Tick()
{
    const int t = ++ticksPassed;
    if (t > SpeedWindow::kLastTick)
        return;
    const int rightWords = GameResultData::Instance()->numberOfRightWords;
    m_wordCountSlots.Record(t, rightWords);
    const auto speed = m_wordCountSlots.Speed(t);
    if (!speed)
        return;

    // Raised before the division, so the fill never exceeds 1. With a best of 80, a speed of 20
    // fills a quarter.
    currentMaximum = std::max(currentMaximum, *speed);
    m_needle.Kill();
    // Starts from the fill as it stands, so a needle stopped halfway moves on without a jump.
    m_needle = Engine::Tweens::Value(m_currentSpeedSlider, m_currentSpeedSlider->FillAmount(),
                                     float(*speed) / float(currentMaximum), 0.5s,
                                     [slider = m_currentSpeedSlider](qreal value) { slider->SetFillAmount(value); });

    // 3600 ticks make a round of 120 s.
    m_currentSpeedText->SetText(
        Framewell::LocalizationManager::Integer(int(std::trunc(float(rightWords) / float(t) * 3600.0f))));
}

} // namespace Vorlex
