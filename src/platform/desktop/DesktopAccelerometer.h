#pragma once

#include "platform/native/Accelerometer.h"

namespace Platform {

/// A device that stands upright and still, unless a test shakes it.
class DesktopAccelerometer : public Accelerometer {
public:
    QVector3D Acceleration() const override { return acceleration; }

    QVector3D acceleration{0, -1, 0};
};

} // namespace Platform
