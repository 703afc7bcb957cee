/*
 * Collects each frame's rate, writes the mean to the label when the interval runs out, and starts
 * over.
 */
#include "framework/effects/FPSDisplay.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/scene/Scene.h"

using namespace Engine;

void Vorlex::FPSDisplay::Start()
{
    m_timeleft = Seconds(m_updateInterval);
    if (!m_text)
        SetEnabled(false);
}

void Vorlex::FPSDisplay::Update()
{
    const Seconds elapsed = Clock::DeltaTime();
    // A frame without elapsed time would divide by zero below.
    if (elapsed <= Seconds::zero())
        return;
    m_timeleft -= elapsed;
    m_accum += 1 / elapsed.count();
    ++m_frames;
    if (m_timeleft > kRoundingSlack)
        return;
    m_text->SetText(Framewell::LocalizationManager::Number(m_accum / m_frames, 'f', 2) + " FPS");
    m_timeleft = Seconds(m_updateInterval);
    m_accum = 0;
    m_frames = 0;
}

void Framewell::FPSDisplay::Start()
{
    // Must come before the base's Start, which switches the display off when it has no label.
    m_text = GetComponent<Label>(Item());
    Vorlex::FPSDisplay::Start();
}
