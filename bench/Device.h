#pragma once

#include "app/EnvironmentFile.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/PerRun.h"

#include <QTemporaryDir>

namespace Bench {

/// A fresh phone for one benchmark; the run ends with it.
struct Device {
    explicit Device(const QString& environmentFile) { Vorlex::UseEnvironmentFile(resources, environmentFile); }
    ~Device() { Engine::EndRun(); }

    QTemporaryDir directory;
    Engine::Resources resources{Engine::Resources::DefaultDirectory()};
    Platform::DesktopPlatform platform{{.dataDirectory = directory.path()}};
};

} // namespace Bench
