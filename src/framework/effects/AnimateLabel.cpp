#include "framework/effects/AnimateLabel.h"

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Scene.h"

#include <algorithm>

namespace Framewell {

using namespace Engine;

namespace {
constexpr double kStepsPerSecond = 60;
}

void AnimateLabel::Animate(qint64 endAmount, int startAmount, Seconds duration, Seconds delay)
{
    if (!GetComponent<Label>(Item()) || !IsActive(Item()))
        return;
    StopAllRoutines();
    m_endAmount = endAmount;
    Show(startAmount);

    const double steps = std::max(duration.count() * kStepsPerSecond, 1.0);
    const qint64 step = std::max(qint64(double(std::abs(endAmount - startAmount)) / steps), qint64(1));
    StartRoutine(Roll(startAmount < endAmount ? step : -step, delay));
}

void AnimateLabel::RollOrShow(Label* label, qint64 endAmount, int startAmount, Seconds duration, Seconds delay)
{
    if (auto* roll = GetComponent<AnimateLabel>(label))
        roll->Animate(endAmount, startAmount, duration, delay);
    else
        label->SetText(QString::number(endAmount));
}

void AnimateLabel::OnDisable()
{
    StopAllRoutines();
    if (m_currentAmount != m_endAmount)
        Show(m_endAmount);
}

Routine AnimateLabel::Roll(qint64 increaseStep, Seconds delay)
{
    if (delay > Seconds::zero())
        co_await delay;
    while (std::abs(m_endAmount - m_currentAmount) > std::abs(increaseStep)) {
        Show(m_currentAmount + increaseStep);
        co_await NextFrame();
    }
    Show(m_endAmount);
}

void AnimateLabel::Show(qint64 amount)
{
    m_currentAmount = amount;
    GetComponent<Label>(Item())->SetText(QString::number(amount));
}

} // namespace Framewell
