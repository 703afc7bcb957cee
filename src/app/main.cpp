/*
 * Starts the program: it reads the options, sets up the resources, environment and platform, then
 * builds the stage and the app and runs the event loop. Each step needs the ones before it, and
 * the locals of Run are destroyed in reverse, so their order of declaration is also the order of
 * shutdown. A standard exception on the way becomes one line on stderr and a failing exit code.
 */
#include "app/App.h"
#include "app/EnvironmentFile.h"
#include "app/Options.h"
#include "connector/environment/Environment.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/time/FrameLoop.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>

#include <cstdlib>
#include <iostream>

namespace {

using namespace Engine;

constexpr int kTallestWindow = 1156;
constexpr qreal kShareOfMonitor = 0.9;

// One non-empty variable is enough. This runs before QGuiApplication, which aborts the process
// when it finds no display, so that main could not report the problem.
void RequireDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    throw std::runtime_error("there is no display to open a window on");
}

Platform::DesktopSettings DeviceSettings(const Vorlex::Options& options)
{
    // The shared key is dereferenced without a test, so UseEnvironmentFile must have accepted the
    // file before this is called.
    Platform::DesktopSettings settings{
        .dataDirectory = options.dataDirectory,
        .profile = options.device,
        .secret = TessaroConnector::Environment::GetParameterValue("sharedKey")->toLatin1(),
        .mayUseKeyring = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
    };
    // The "C" locale names no real language, so the profile then keeps its own locale.
    if (QLocale::system().language() != QLocale::C)
        settings.profile.locale = QLocale::system().name();
    return settings;
}

void OpenWindow(QQuickWindow& window, QSize screenShape)
{
    // With 1440 available pixels, 90% gives 1296 and the height is capped at 1156; with 1080 it
    // gives 972 and the cap has no effect. The shape of the device's screen is kept in both cases.
    const QSize room = window.screen()->availableSize() * kShareOfMonitor;
    window.resize(screenShape.scaled(room.width(), std::min(room.height(), kTallestWindow), Qt::KeepAspectRatio));
    window.setMinimumSize(screenShape.scaled(400, 400, Qt::KeepAspectRatio));
    window.setTitle("Vorlex");
    window.setIcon(QIcon(Resources::Get().Locate("Art/Brand/app_icon").value_or("")));
    window.show();
}

int Run(int argc, char** argv)
{
    const auto options = Vorlex::Options::Parse(QStringList(argv, argv + argc));
    RequireDisplay();
    Stage::PrepareProcess();
    const QGuiApplication application(argc, argv);

    Resources resources(Resources::DefaultDirectory());
    Vorlex::UseEnvironmentFile(resources, options.environmentFile);
    Platform::DesktopPlatform platform{DeviceSettings(options)};
    platform.push.backendRoot = Vorlex::ApiRoot();
    // The devices of one backend share one store, whose key the backend's environment names.
    platform.store.keyFile = QFileInfo(options.environmentFile).dir().filePath("store-key.pem");
    // Declared after the platform and before the stage, so EndRun runs once the app and stage are
    // gone, while the platform and resources still exist.
    const QScopeGuard endRun(EndRun);

    Stage stage(options.device.screenSize);
    const Vorlex::App app(stage);
    OpenWindow(stage.Window(), options.device.screenSize);
    // A desktop has no phone line: this key stands in for a call coming in.
    const QShortcut ring(Qt::Key_F5, &stage.Window(), [&platform] { platform.phone.Ring(); });
    FrameLoop frames;
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& problem) {
        std::cerr << "vorlex: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
