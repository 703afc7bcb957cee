/*
 * Writes the app's version and the current year into the footer's label when the cell wakes, and
 * not again later.
 */
#include "home/cards/FooterContoller.h"

#include "platform/engine/time/Clock.h"
#include "platform/native/Device.h"

namespace Vorlex {

void FooterContoller::Awake()
{
    m_version->SetText(QString("Vorlex %1 · %2")
                           .arg(Platform::Device::Get().AppVersionName())
                           .arg(Engine::Clock::Now().date().year()));
}

} // namespace Vorlex
