/*
 * Steps the board through three sizes on an iPad and remembers the choice. SetUp loads the stored
 * setting, and each press of the button then moves it on. Both take the scale from GetBoardScale
 * and the label from ShownSetting, so the number shown and the size agree.
 */
#include "game/round/RoundBoardScale.h"

#include "framework/core/QORUtils.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"
#include "platform/native/Preferences.h"

namespace Vorlex {

using namespace Engine;
using Platform::Preferences;

namespace {

constexpr auto kSettingKey = "boardScaleSetting";
constexpr float kSmall = 1;
constexpr float kMiddle = 1.5;
constexpr float kLarge = 2;
constexpr Seconds kScaleDuration{0.25};

} // namespace

void RoundBoardScale::SetUp()
{
    if (!Framewell::QORUtils::IsIpad())
        return;
    SetActive(Item(), true);
    m_currentScaleSetting = Preferences::Get().GetFloat(kSettingKey);
    // Zero stands for no choice yet and becomes the largest size, which is stored at once.
    if (m_currentScaleSetting == 0)
        Store(kLarge);
    m_boardContainer->setScale(GetBoardScale());
    UpdateButton();
}

void RoundBoardScale::OnBoardScaleButton()
{
    Engine::Shielded([&] {
        if (m_currentScaleSetting == kSmall)
            Store(kMiddle);
        else
            Store(m_currentScaleSetting == kMiddle ? kLarge : kSmall);
        UpdateButton();
        // A scaling still under way from an earlier press would otherwise work against the new
        // one.
        Tween::KillAll(m_boardContainer);
        Tweens::Scale(m_boardContainer, GetBoardScale(), kScaleDuration);
    });
}

qreal RoundBoardScale::GetBoardScale() const
{
    // With a layout 800 high and a container 400 high, setting 2 gives scale 2, and setting 1.5
    // gives 1.5.
    return m_boardLayout->height() / m_boardContainer->height() * ShownSetting() / kLarge;
}

void RoundBoardScale::Store(float setting)
{
    m_currentScaleSetting = setting;
    Preferences::Get().SetFloat(kSettingKey, setting);
}

float RoundBoardScale::ShownSetting() const
{
    // A stored value that is none of the three sizes counts as small. The exact comparison works
    // because 1.5 and 2 have exact float forms.
    return m_currentScaleSetting == kLarge || m_currentScaleSetting == kMiddle ? m_currentScaleSetting : kSmall;
}

void RoundBoardScale::UpdateButton()
{
    m_settingLabel->SetText(Framewell::LocalizationManager::Number(ShownSetting()) + u'×');
}

} // namespace Vorlex
