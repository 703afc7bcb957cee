#include "tests/fuzz/Device.h"

#include "gameserver/api/host/VantorraHost.h"
#include "platform/desktop/PrivateFile.h"
#include "tests/fuzz/Fuzz.h"

#include <QGuiApplication>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace Fuzz {
namespace {

/// Says only what is critical or fatal, unless VORLEX_FUZZ_VERBOSE is set.
void Quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    static const bool verbose = qEnvironmentVariableIsSet("VORLEX_FUZZ_VERBOSE");
    if (verbose || type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

QGuiApplication& Application()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    static const QTemporaryDir runtimeDirectory;
    qputenv("XDG_RUNTIME_DIR", runtimeDirectory.path().toUtf8());
    static int argc = 1;
    static char name[] = "vorlex-fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed, as the process ends: what Qt caches of the fonts would otherwise be reported as leaked.
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

QByteArray Environment()
{
    nlohmann::json file{{"type", "Production"}, {"androidMarket", "google"}};
    const std::pair<const char*, const char*> parameters[] = {
        {"productionApiURL", "http://127.0.0.1:1/"},
        {"sharedKey", Device::kSharedKey},
        {"storeIV", Device::kStoreIV},
        {"signingPrefix", "PREFIX"},
        {"passwordPrefix", "PASSWORD"},
    };
    for (const auto& [key, value] : parameters)
        file["parameters"].push_back({{"environment", "Production"}, {"key", key}, {"value", value}});
    return QByteArray::fromStdString(file.dump());
}

} // namespace

Device& Device::Get()
{
    static Device device;
    return device;
}

Device::Device()
    : m_resources((Application(), QString(VORLEX_SOURCE_DIR "/resources")))
    , m_settings{.dataDirectory = m_directory.filePath("device"), .secret = kSharedKey}
{
    qInstallMessageHandler(Quiet);
    m_settings.profile.locale = "en_US";
    Platform::PrivateFile::Write(m_directory.filePath("environment.json"), Environment());
    m_resources.Redirect("Environment", m_directory.filePath("environment.json"));
    m_platform = std::make_unique<Platform::DesktopPlatform>(m_settings);
}

QString Device::File(const QString& name) const
{
    return m_platform->directory.File(name);
}

void Device::Write(const QString& name, const QByteArray& contents) const
{
    // Written over and then cut to its length: emptying a file first, for each input, costs the disk more.
    QFile file(File(name));
    if (!file.open(QIODevice::ReadWrite) || file.write(contents) != contents.size() || !file.resize(contents.size()))
        Fuzz::Fail("a file of the device cannot be written");
}

void Device::StartGameServer()
{
    if (!std::exchange(m_serverStarted, true))
        Vantorra::VantorraHost::InitVantorra("en_US");
}

} // namespace Fuzz

/// Made before the first input, so that what it keeps for the whole run is not taken for a leak of that input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Fuzz::Device::Get();
    return 0;
}
