#pragma once

#include <QLoggingCategory>

#include <exception>

namespace Engine {

/// The logging category of exceptions that nobody caught.
inline constexpr auto kExceptionCategory = "engine.exception";

/// Runs one piece of game code so that its failure is reported and the rest of the frame goes on.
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
