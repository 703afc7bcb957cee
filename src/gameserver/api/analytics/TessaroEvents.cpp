/*
 * Turns interface events and named custom events into requests and hands them to the queue
 * executor. Interface events pass a filter first; custom events are queued whatever the
 * environment or platform.
 */
#include "gameserver/api/analytics/TessaroEvents.h"

#include "connector/environment/Environment.h"
#include "connector/settings/EventRequests.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "platform/native/Device.h"

namespace Vantorra {

using namespace TessaroConnector;

namespace {

bool AreGuiEventsLogged()
{
    return Environment::CurrentEnvironmentType() != EnvironmentType::Development
        && Platform::Device::Get().RunningPlatform() != Platform::RuntimePlatform::Editor;
}

} // namespace

void TessaroEvents::LogEvent(Event eventId, const QString& screen, const QString& element, const QString& value)
{
    // A client that has not started drops the event here; it is not kept for later.
    if (!Client().isStarted || !AreGuiEventsLogged())
        return;
    // The order must match the header below. Empty fields keep their commas: GuiShown on "shop"
    // without element or value ends in ",4001,shop,,".
    const QStringList fields{QString::number(CommonHelper::GetCurrentUnixTimeInMilliSeconds()),
                             QString::number(static_cast<int>(eventId)), screen, element, value};
    RequestRegisterEvents request;
    request.header = "ts,eventId,screen,element,value";
    request.events = {fields.join(',')};
    QueueExecutor().QueueRequest(std::move(request));
}

void TessaroEvents::LogEvent2(const QString& eventName, const TrackVars& trackVars)
{
    RequestRegisterCustomEvent request;
    request.eventName = eventName;
    request.TrackVars(trackVars);
    QueueExecutor().QueueRequest(std::move(request));
}

} // namespace Vantorra
