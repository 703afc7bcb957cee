#pragma once

#include "platform/desktop/DeviceProfile.h"

#include <QStringList>

namespace Vorlex {

/// The program's command line.
struct Options {
    /// Throws std::runtime_error, with a line for the user.
    [[nodiscard]] static Options Parse(const QStringList& arguments);

    QString environmentFile;
    QString dataDirectory;
    Platform::DeviceProfile device;
};

} // namespace Vorlex
