#pragma once

#include "platform/engine/time/TimedCall.h"
#include "platform/native/LocalNotifications.h"

#include <vector>

namespace Platform {

/// Shows a notification as a sheet, if the program still runs when its time comes.
class DesktopLocalNotifications : public LocalNotifications {
public:
    struct Scheduled {
        int delaySeconds = 0;
        QString title;
        QString body;
        Engine::TimedCall delivery;
    };

    void scheduleNotification(int delaySeconds, const QString& title, const QString& body) override;
    void cancelAllNotifications() override;

    /// Those asked for since the last cancellation.
    std::vector<Scheduled> scheduled;
};

} // namespace Platform
