#include "helpcenter/core/QorLogger.h"

#include <QLoggingCategory>
#include <QObject>

namespace QorCenterTool {
namespace {

Q_LOGGING_CATEGORY(qorCenterLog, "qorcenter", QtInfoMsg)

QString Line(const QString& message, const QObject* context)
{
    const QString type = context ? context->metaObject()->className() : "QorCenter";
    return QString("Qor Center [%1] - %2").arg(type, message);
}

} // namespace

void QorLogger::Log(const QString& message, const QObject* context)
{
    qCDebug(qorCenterLog).noquote() << Line(message, context);
}

void QorLogger::LogWarning(const QString& message, const QObject* context)
{
    qCInfo(qorCenterLog).noquote() << "warning:" << Line(message, context);
}

void QorLogger::LogError(const QString& message, const QObject* context)
{
    // Errors of the help center are its own: they reach the log, and the player sees the error banner.
    qCInfo(qorCenterLog).noquote() << "error:" << Line(message, context);
}

void QorLogger::LogEvent(const QString& type, const QString& message)
{
    qCDebug(qorCenterLog).noquote()
        << QString("<color='#AAAAFF'>Qor Center Event: [%1] - %2</color>").arg(type, message);
}

} // namespace QorCenterTool
