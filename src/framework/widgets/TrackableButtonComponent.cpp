/*
 * Logs each click of the Button on the same item as a GuiInteraction event.
 */
#include "framework/widgets/TrackableButtonComponent.h"

#include "gameserver/api/analytics/TessaroEvents.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

void TrackableButtonComponent::Start()
{
    Engine::GetComponent<Engine::Button>(Item())->OnClick.Subscribe(this, &TrackableButtonComponent::Track);
}

void TrackableButtonComponent::Track()
{
    // Only the element name decides; an empty screen name is still reported.
    if (!m_elementName.isEmpty())
        Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, m_screenName, m_elementName);
}

} // namespace Framewell
