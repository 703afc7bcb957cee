/*
 * Writes the app's messages to one Qt logging category. All but Report first ask IsDevelopment,
 * which runs the lookup anew for each message, so a changed parameter takes effect at once.
 */
#include "framework/core/Debug.h"

#include "framework/core/TypeName.h"
#include "platform/engine/PerRun.h"

#include <QLoggingCategory>

namespace Framewell {
namespace {

Q_LOGGING_CATEGORY(appLog, Debug::kCategory)

Engine::PerRun<Debug::ParameterLookup> s_lookup;

QString Line(const QString& message, const QObject* context)
{
    // Both values go in with one arg call, so a "%2" inside the message is not replaced.
    return context ? QString("%1 [%2]").arg(message, context->objectName()) : message;
}

} // namespace

void Debug::ReadParametersWith(ParameterLookup lookup)
{
    *s_lookup = std::move(lookup);
}

bool Debug::IsDevelopment()
{
    // Calling an empty std::function would throw, hence the first test. A missing parameter
    // compares unequal to "on".
    return *s_lookup && (*s_lookup)("debug.log") == "on";
}

void Debug::Log(const QString& message, const QObject* context)
{
    if (IsDevelopment())
        qCInfo(appLog).noquote() << Line(message, context);
}

void Debug::LogWarning(const QString& message, const QObject* context)
{
    if (IsDevelopment())
        qCWarning(appLog).noquote() << Line(message, context);
}

void Debug::Report(const QString& message, const QObject* context)
{
    qCWarning(appLog).noquote() << Line(message, context);
}

void Debug::LogError(const QString& message, const QObject* context)
{
    if (IsDevelopment())
        qCCritical(appLog).noquote() << Line(message, context);
}

void Debug::LogException(const std::exception& exception, const QObject* context)
{
    // Taken through the reference, typeid names the thrown class and not std::exception.
    LogError(TypeName(typeid(exception)) + ": " + exception.what(), context);
}

} // namespace Framewell
