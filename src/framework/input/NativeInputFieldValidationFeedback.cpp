/*
 * Shows a field's state on a graphic: the colour changes at once, and an invalid text also gives a
 * punch in scale and a later fade to the valid colour.
 */
#include "framework/input/NativeInputFieldValidationFeedback.h"

#include "platform/engine/animation/Tweens.h"

namespace Framewell {

using namespace Engine;

namespace {
constexpr Seconds kInvalidColorTime{1};
constexpr Seconds kColorFadeDuration{0.5};
constexpr qreal kPunchStrength = 0.1;
constexpr Seconds kPunchDuration{0.3};
} // namespace

void NativeInputFieldValidationFeedback::SetAsValid(bool isValid)
{
    if (!m_validationGraphic)
        return;
    // An old fade would overwrite the new colour, and a punch stopped halfway would leave the
    // scale off 1.
    Tween::KillAll(m_validationGraphic);
    m_validationGraphic->setScale(1);
    ShowColor(isValid ? m_validColor : m_invalidColor);
    if (isValid)
        return;
    // The invalid colour stays for 1 second and is gone after 1.5.
    if (m_useColorFeedback)
        Tweens::Tint(m_validationGraphic, m_validColor, kColorFadeDuration).SetDelay(kInvalidColorTime);
    Tweens::PunchScale(m_validationGraphic, kPunchStrength, kPunchDuration);
}

void NativeInputFieldValidationFeedback::ShowColor(const QColor& color)
{
    if (m_validationGraphic && m_useColorFeedback)
        m_validationGraphic->setProperty("color", color);
}

} // namespace Framewell
