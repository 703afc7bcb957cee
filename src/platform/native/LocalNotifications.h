#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The notifications that the app asks the device to show later.
class LocalNotifications : public Engine::Role<LocalNotifications> {
public:
    /// One whose time has passed shows at once.
    virtual void scheduleNotification(int delaySeconds, const QString& title, const QString& body) = 0;
    virtual void cancelAllNotifications() = 0;
};

} // namespace Platform
