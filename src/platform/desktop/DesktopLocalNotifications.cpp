/*
 * Starts a timed call for each notification and keeps its handle in scheduled, so that it can be
 * cancelled.
 */
#include "platform/desktop/DesktopLocalNotifications.h"

#include "platform/desktop/SimulatedSheet.h"

namespace Platform {

using namespace Engine;

void DesktopLocalNotifications::scheduleNotification(int delaySeconds, const QString& title, const QString& body)
{
    // Captures copies, since the arguments are gone when the sheet appears.
    const auto show = [=] { SimulatedSheet::Show({.title = title, .body = body, .cancel = "Close"}, nullptr); };
    scheduled.push_back(
        {delaySeconds, title, body, TimedCall::After(Seconds(delaySeconds), Callback<>::Unowned(show))});
}

void DesktopLocalNotifications::cancelAllNotifications()
{
    // Delivery does not remove an entry, so this also meets calls that have already run.
    for (Scheduled& notification : scheduled)
        notification.delivery.Cancel();
    scheduled.clear();
}

} // namespace Platform
