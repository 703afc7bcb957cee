#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The crash-reporting SDK.
class CrashReporter : public Engine::Role<CrashReporter> {
public:
    /// Sends a report of an error that did not end the app.
    virtual void LogNonFatal(const QString& message) = 0;
};

} // namespace Platform
