#include "platform/engine/scene/Stage.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Tests need no display, no sound device and no particular time zone, and leave nothing in the home directory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("TZ", "UTC");
    // Nor a hash order of their own, which Qt would otherwise draw afresh in each process.
    QHashSeed::setDeterministicGlobalSeed();
    const QTemporaryDir runtimeDirectory;
    qputenv("XDG_RUNTIME_DIR", runtimeDirectory.path().toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    Engine::Stage::PrepareProcess();

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
