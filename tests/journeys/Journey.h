#pragma once

#include "app/App.h"
#include "tests/support/SceneTest.h"
#include "tests/support/gameserver/BackendLink.h"

namespace Testing {

/// The whole game against the real local backend, both on the test's clock.
class Journey : public SceneTest {
protected:
    Journey();
    ~Journey() override;

    void LaunchApp();

    /// Ends the app as a killed process ends, and launches it again.
    void RestartApp();

    /// Puts this device aside and launches the app on the one of that name, which is new at its first use.
    void SwitchToDevice(const QString& name);

    /// The objectName of the top screen.
    [[nodiscard]] static QString TopScreen();

    /// Waits until that screen is on top and its transition is over.
    [[nodiscard]] testing::AssertionResult Reaches(const QString& screenName, Engine::Seconds patience = 30s);

    void SkipTime(std::chrono::milliseconds duration) { BackendLink::SkipTime(backend, duration); }
    void AfterFrame() override { BackendLink::CatchUp(backend); }

    Backend::TestBackend backend;

private:
    void CloseApp();

    std::optional<Vorlex::App> m_app;
};

} // namespace Testing
