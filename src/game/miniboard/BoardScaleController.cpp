/*
 * Switches a board container between scale 1 and 0.75 and keeps the choice in the preferences.
 * Awake applies the stored scale at once, the button animates to the new one, and both go through
 * SetBoardScale so that field, preference and signal stay in step.
 */
#include "game/miniboard/BoardScaleController.h"

#include "framework/core/QORUtils.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"
#include "platform/native/Preferences.h"

namespace Vorlex {

namespace {
constexpr auto kScaleKey = "boardScale";
constexpr float kSmallScale = 0.75F;
constexpr Engine::Seconds kScaleTime{0.25};
} // namespace

void BoardScaleController::Awake()
{
    if (!Framewell::QORUtils::IsIpad())
        return;
    Engine::SetActive(Item(), true);
    const float stored = Platform::Preferences::Get().GetFloat(kScaleKey);
    // A stored 0 counts as no choice yet and becomes full size, since a scale of 0 would make the
    // board vanish.
    SetBoardScale(stored == 0 ? 1 : stored);
    m_boardContainer->setScale(m_boardScale);
}

void BoardScaleController::OnBoardScaleButton()
{
    Engine::Shielded([&] {
        SetBoardScale(IsFullSize() ? kSmallScale : 1);
        Engine::Tweens::Scale(m_boardContainer, m_boardScale, kScaleTime);
    });
}

void BoardScaleController::SetBoardScale(float scale)
{
    m_boardScale = scale;
    Platform::Preferences::Get().SetFloat(kScaleKey, scale);
    emit boardScaleChanged();
}

} // namespace Vorlex
