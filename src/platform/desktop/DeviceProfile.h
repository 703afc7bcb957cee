#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace Platform {

/// The device that the desktop program plays. The monitor's own measures would make every device a tablet.
struct DeviceProfile {
    QString model;
    QSize screenSize;
    float dpi = 0;
    std::optional<QString> locale;

    /// About five inches.
    [[nodiscard]] static DeviceProfile Phone() { return {"Desktop phone", {960, 1734}, 400}; }

    /// About ten inches.
    [[nodiscard]] static DeviceProfile Tablet() { return {"Desktop tablet", {1536, 2048}, 264}; }
};

} // namespace Platform
