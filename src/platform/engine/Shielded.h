#pragma once

#include <QLoggingCategory>

#include <exception>

namespace Engine {

/// The logging category of exceptions that nobody caught.
inline constexpr auto kExceptionCategory = "engine.exception";

/// Runs one piece of game code so that its failure is reported and the rest of the frame goes on.
///
/// Code that QML calls (a Q_INVOKABLE method, a setter that a layout writes on a tap) runs its whole body through it:
/// an exception that unwinds through the QML engine leaves the engine broken, and the control silently dead.
template <class Function>
void Shielded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& failure) {
        const QLoggingCategory category(kExceptionCategory);
        qCWarning(category, "Unhandled exception: %s", failure.what());
    }
}

} // namespace Engine
