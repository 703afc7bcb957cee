/*
 * Counts a label's number from one amount to another in equal steps, one a frame. Animate works
 * out the step and starts the Roll routine, which writes through Show until the end amount is
 * reached. Starting, jumping and disabling all stop the running routine first, so two rolls never
 * write to the same label. The end amount is stored before the roll begins, which lets OnDisable
 * finish the number even during the delay.
 */
#include "framework/effects/AnimateLabel.h"

#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Scene.h"

#include <algorithm>

namespace Framewell {

using namespace Engine;

namespace {

// Steps are planned for this rate but taken once a frame, so at 30 frames a second a roll lasts
// about twice its duration.
constexpr double kStepsPerSecond = 60;

/// How far apart two amounts are. A balance from the server may be any 64-bit amount, so the distance is unsigned.
quint64 Distance(qint64 from, qint64 to)
{
    // Converted before subtracting, since a signed difference of far apart amounts would overflow.
    return from < to ? quint64(to) - quint64(from) : quint64(from) - quint64(to);
}

} // namespace

void AnimateLabel::Animate(qint64 endAmount, qint64 startAmount, Seconds duration, Seconds delay)
{
    if (!GetComponent<Label>(Item()) || !IsActive(Item()))
        return;
    StopAllRoutines();
    m_endAmount = endAmount;
    Show(startAmount);

    const double steps = std::max(duration.count() * kStepsPerSecond, 1.0);
    const double distance = double(Distance(startAmount, endAmount));
    // From 0 to 1000 in 0.5 s is 30 steps of 33, reaching 990, and Roll then shows 1000. Short
    // distances move by 1 and end early.
    const qint64 step = std::max(Numbers::TruncatedTo<qint64>(distance / steps), qint64(1));
    StartRoutine(Roll(startAmount < endAmount ? step : -step, delay));
}

void AnimateLabel::Jump(qint64 amount)
{
    StopAllRoutines();
    m_endAmount = amount;
    if (GetComponent<Label>(Item()))
        Show(amount);
}

void AnimateLabel::RollOrShow(Label* label, qint64 endAmount, int startAmount, Seconds duration, Seconds delay)
{
    if (auto* roll = GetComponent<AnimateLabel>(label))
        roll->Animate(endAmount, startAmount, duration, delay);
    else
        label->SetText(Framewell::LocalizationManager::Integer(endAmount));
}

void AnimateLabel::OnDisable()
{
    StopAllRoutines();
    // Both amounts start at 0, so a label that has never rolled keeps its text.
    if (m_currentAmount != m_endAmount)
        Show(m_endAmount);
}

Routine AnimateLabel::Roll(qint64 increaseStep, Seconds delay)
{
    if (delay > Seconds::zero())
        co_await delay;
    // A step is shorter than what is left of the way, so no amount on it leaves 64 bits.
    while (Distance(m_currentAmount, m_endAmount) > quint64(std::abs(increaseStep))) {
        Show(m_currentAmount + increaseStep);
        co_await NextFrame();
    }
    Show(m_endAmount);
}

void AnimateLabel::Show(qint64 amount)
{
    m_currentAmount = amount;
    GetComponent<Label>(Item())->SetText(m_shortens ? LocalizationManager::ShortNumber(amount)
                                                    : LocalizationManager::Integer(amount));
}

} // namespace Framewell
