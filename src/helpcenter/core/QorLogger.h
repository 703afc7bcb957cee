#pragma once

#include <QString>

class QObject;

namespace QorCenterTool {

/// The help center's diagnostics, on a logging category of their own so that they can be switched on alone.
/// Safe from any thread.
class QorLogger {
public:
    static void Log(const QString& message, const QObject* context = nullptr);
    static void LogWarning(const QString& message, const QObject* context = nullptr);
    static void LogError(const QString& message, const QObject* context = nullptr);
    static void LogEvent(const QString& type, const QString& message);
    static void LogAssertion(const QString&, const QObject* = nullptr) { }
};

} // namespace QorCenterTool
