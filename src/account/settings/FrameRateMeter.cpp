/*
 * Adds up frames and their durations and writes the average about once a second, with Awake
 * deciding by the environment whether the meter shows.
 */
#include "account/settings/FrameRateMeter.h"

#include "connector/environment/Environment.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;

namespace {

constexpr Seconds kInterval{1};

} // namespace

void FrameRateMeter::Awake()
{
    SetShown(TessaroConnector::Environment::IsDevelopment());
}

void FrameRateMeter::SetShown(bool isShown)
{
    if (!Item()->childItems().isEmpty())
        SetActive(Item()->childItems().front(), isShown);
}

void FrameRateMeter::Update()
{
    ++m_frames;
    m_counted += Clock::DeltaTime();
    if (m_counted < kInterval || !m_label)
        return;
    // Divides by the time really counted, which overshoots a second: 61 frames in 1.02 s give 60
    // fps.
    m_label->SetText(QString("%1 fps").arg(qRound(m_frames / m_counted.count())));
    m_frames = 0;
    m_counted = Seconds(0);
}

} // namespace Vorlex
