#include "tests/support/EngineTest.h"

#include "platform/desktop/PrivateFile.h"
#include "platform/engine/Dice.h"
#include "platform/engine/Frame.h"
#include "platform/engine/PerRun.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

namespace Testing {

using namespace Engine;

namespace {

/// A Wednesday noon.
const QDateTime kFirstLaunch(QDate(2025, 6, 11), QTime(12, 0), Qt::UTC);

/// Of the app's dice, from which every test starts: the boards of its practice rounds, its boosters' tiles and its
/// teammates' help are the same at each run.
constexpr quint32 kDiceSeed = 2026;

EngineTest* s_current = nullptr;

} // namespace

EngineTest::EngineTest()
    : m_parameters{{"productionApiURL", kApiUrl},
                   {"sharedKey", kSharedKey},
                   {"storeIV", kStoreIV},
                   {"signingPrefix", kSigningPrefix},
                   {"passwordPrefix", kPasswordPrefix}}
{
    s_current = this;
    Dice::Seed(kDiceSeed);
    qInstallMessageHandler(HandleMessage);
    deviceSettings = {.dataDirectory = TemporaryPath("device"), .secret = kSharedKey};
    deviceSettings.profile.locale = "en_US";
    resources.Redirect("Environment", TemporaryPath("environment.json"));
    WriteEnvironment();
    BeginRun(kFirstLaunch);
}

EngineTest::~EngineTest()
{
    EndRun();
    m_platform.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);
}

void EngineTest::BeginRun(const QDateTime& now)
{
    m_platform.reset(new Platform::DesktopPlatform{deviceSettings});
    Clock::SetVirtualNow(now);
}

void EngineTest::RestartRun()
{
    const QDateTime now = Clock::Now();
    EndRun();
    m_platform.reset();
    BeginRun(now);
}

void EngineTest::Step()
{
    Step(Seconds(1.0 / Clock::TargetFrameRate()));
}

void EngineTest::Step(Seconds elapsed)
{
    QCoreApplication::sendPostedEvents();
    RunFrame(elapsed);
    m_animations.Advance(elapsed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    AfterFrame();
}

void EngineTest::Wait(Seconds duration)
{
    for (const Seconds end = Clock::Time() + duration; !Clock::HasReached(end);)
        Step();
}

bool EngineTest::Eventually(const std::function<bool()>& condition, Seconds patience)
{
    for (const Seconds end = Clock::Time() + patience; !condition(); Step()) {
        if (Clock::HasReached(end))
            return false;
    }
    return true;
}

void EngineTest::SetEnvironmentType(const QString& type)
{
    m_environmentType = type;
    WriteEnvironment();
}

void EngineTest::SetEnvironmentParameter(const QString& key, const QString& value)
{
    m_parameters.insert(key, value);
    WriteEnvironment();
}

void EngineTest::WriteEnvironment() const
{
    const std::string type = m_environmentType.toStdString();
    nlohmann::json file{{"type", type}, {"androidMarket", "google"}};
    for (const auto& [key, value] : m_parameters.asKeyValueRange())
        file["parameters"].push_back(
            {{"environment", type}, {"key", key.toStdString()}, {"value", value.toStdString()}});
    Platform::PrivateFile::Write(TemporaryPath("environment.json"), QByteArray::fromStdString(file.dump()));
}

void EngineTest::HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const auto isAllowed = [&](const QString& text) { return message.contains(text); };
    if (qstrcmp(context.category, "vorlex") == 0)
        s_current->logLines.append(message);
    else if (type == QtDebugMsg || type == QtInfoMsg)
        std::puts(qPrintable(message));
    else if (std::ranges::any_of(s_current->m_allowedWarnings, isAllowed))
        s_current->allowedWarningsSeen.append(message);
    else
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

} // namespace Testing
