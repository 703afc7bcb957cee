#pragma once

#include "framework/core/Debug.h"

#include <QString>

#include <exception>

namespace TessaroConnector {

/// Runs a step whose failure must not stop the queue or the next listener: it is logged after `context`.
/// Tells whether the step came to its end.
template <class Step>
bool Shielded(const QString& context, Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Framewell::Debug::LogError(context + ' ' + error.what());
    } catch (...) {
        Framewell::Debug::LogError(context);
    }
    return false;
}

} // namespace TessaroConnector
