#pragma once

#include <QDebug>

#include <exception>

namespace Engine {

/// Runs one piece of game code so that its failure is reported and the rest of the frame goes on.
template <class Function>
void Shielded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& failure) {
        qWarning("Unhandled exception: %s", failure.what());
    }
}

} // namespace Engine
