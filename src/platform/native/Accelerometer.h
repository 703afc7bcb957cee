#pragma once

#include "platform/engine/Role.h"

#include <QVector3D>

namespace Platform {

/// How the device is being moved.
class Accelerometer : public Engine::Role<Accelerometer> {
public:
    /// In units of standard gravity, which is included.
    [[nodiscard]] virtual QVector3D Acceleration() const = 0;
};

} // namespace Platform
