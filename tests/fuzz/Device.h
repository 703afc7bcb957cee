#pragma once

#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Resources.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace Fuzz {

/// One device for the targets that stand on the app's lower layers: an application without a display, the desktop
/// stand-ins over a data directory that lasts as long as the process, a Production environment and the project's
/// resources. Made on first use. Qt's warnings are dropped, since a damaged file is expected to be reported, but what
/// is critical or fatal is said.
class Device {
public:
    static constexpr auto kSharedKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    static constexpr auto kStoreIV = "0f0e0d0c0b0a09080706050403020100";

    /// Also for its making alone.
    static Device& Get();

    /// A file of the data directory.
    [[nodiscard]] QString File(const QString& name) const;
    /// Writes the file whole, replacing any earlier one.
    void Write(const QString& name, const QByteArray& contents) const;

    /// The game server's layer: the host started, as the app starts it, with nobody logged in.
    void StartGameServer();

    [[nodiscard]] Platform::DesktopPlatform& Platform() { return *m_platform; }
    [[nodiscard]] Engine::Resources& Resources() { return m_resources; }

private:
    Device();

    QTemporaryDir m_directory;
    Engine::Resources m_resources;
    Platform::DesktopSettings m_settings;
    std::unique_ptr<Platform::DesktopPlatform> m_platform;
    bool m_serverStarted = false;
};

} // namespace Fuzz
