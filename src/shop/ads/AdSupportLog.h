#pragma once

#include <QString>

namespace QORAdSupport {

/// Writes a line of the ad library to the app's log, which writes only while logging is on.
void Log(const QString& message);

} // namespace QORAdSupport
