/*
 * Averages the frame rate over fixed intervals and writes it to a text item.
 */
#include "helpcenter/elements/FpsDisplay.h"

#include "framework/localization/LocalizationManager.h"
#include "helpcenter/settings/QorCenterSettings.h"
#include "platform/engine/time/Clock.h"

namespace QorCenterTool {

void FpsDisplay::Start()
{
    m_timeScale = 1;
    m_timeleft = m_updateInterval;
    if (m_textField)
        m_textField->setProperty("color", QorCenterSettings::Theme().GenericElementForegroundColor());
}

void FpsDisplay::Update()
{
    const double frameTime = Engine::Clock::DeltaTime().count();
    if (frameTime <= 0)
        return;
    m_timeleft -= frameTime;
    // Sums the rate of each frame: frames of 0.02 s and 0.01 s add 50 and 100, shown as 75. A
    // frame time of zero was skipped above, as it can't divide.
    m_accum += m_timeScale / frameTime;
    ++m_frames;
    if (m_timeleft > 0)
        return;
    if (m_textField)
        m_textField->setProperty("text", Framewell::LocalizationManager::Number(m_accum / m_frames, 'f', 1));
    m_timeleft = m_updateInterval;
    m_accum = 0;
    m_frames = 0;
}

} // namespace QorCenterTool
