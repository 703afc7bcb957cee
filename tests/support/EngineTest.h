#pragma once

#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/time/Clock.h"
#include "tests/support/Printers.h"
#include "tests/support/VirtualAnimationDriver.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace Testing {

using namespace std::chrono_literals;

/// One device without a window: the desktop stand-ins over a fresh data directory, the real resources, a Production
/// environment, and a clock that moves only when the test says so. Any warning from Qt or QML fails the test.
class EngineTest : public testing::Test {
public:
    static constexpr auto kApiUrl = "http://127.0.0.1:1/";
    static constexpr auto kSharedKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    static constexpr auto kStoreIV = "0f0e0d0c0b0a09080706050403020100";
    static constexpr auto kSigningPrefix = "PREFIX";
    static constexpr auto kPasswordPrefix = "PASSWORD";

protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run as a killed process would, and begins another on the same data directory and date.
    void RestartRun();

    /// Runs one frame at the rate that the app asks for, or of the given length.
    void Step();
    void Step(Engine::Seconds elapsed);
    void Wait(Engine::Seconds duration);

    /// Runs frames until the condition holds; false when `patience` has passed first.
    [[nodiscard]] bool Eventually(const std::function<bool()>& condition, Engine::Seconds patience = 30s);

    /// Called after every frame, for a fixture that has to let the outside world catch up with the virtual time.
    virtual void AfterFrame() { }

    /// Changes the environment file. The app reads it once, on first use.
    void SetEnvironmentType(const QString& type);
    void SetEnvironmentParameter(const QString& key, const QString& value);

    /// Lets warnings that contain this text pass.
    void AllowWarning(const QString& text) { m_allowedWarnings.append(text); }
    /// The warnings that AllowWarning let pass, in order.
    QStringList allowedWarningsSeen;

    [[nodiscard]] Platform::DesktopPlatform& Desktop() { return *m_platform; }

    /// A file or directory that lasts as long as the test.
    [[nodiscard]] QString TemporaryPath(const QString& name) const { return m_directory.filePath(name); }

    /// What the app wrote to its log, when that is on.
    QStringList logLines;

    /// Takes effect with the next RestartRun.
    Platform::DesktopSettings deviceSettings;

    Engine::Resources resources{Engine::Resources::DefaultDirectory()};

private:
    static void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void BeginRun(const QDateTime& now);
    void WriteEnvironment() const;

    QTemporaryDir m_directory;
    QString m_environmentType = "Production";
    QMap<QString, QString> m_parameters;
    QStringList m_allowedWarnings;
    VirtualAnimationDriver m_animations;
    std::unique_ptr<Platform::DesktopPlatform> m_platform;
};

} // namespace Testing
