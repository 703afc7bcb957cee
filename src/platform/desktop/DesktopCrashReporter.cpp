/*
 * Keeps each message in reports, then shows it on a sheet that can only be closed.
 */
#include "platform/desktop/DesktopCrashReporter.h"

#include "platform/desktop/SimulatedSheet.h"

namespace Platform {

void DesktopCrashReporter::LogNonFatal(const QString& message)
{
    reports.push_back(message);
    SimulatedSheet::Show({.title = "Crash report", .body = "Non-fatal: " + message, .cancel = "Close"}, nullptr);
}

} // namespace Platform
