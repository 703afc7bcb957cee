#pragma once

#include "platform/native/CrashReporter.h"

#include <QStringList>

namespace Platform {

/// Shows the report that would be sent, and sends nothing.
class DesktopCrashReporter : public CrashReporter {
public:
    void LogNonFatal(const QString& message) override;

    QStringList reports;
};

} // namespace Platform
