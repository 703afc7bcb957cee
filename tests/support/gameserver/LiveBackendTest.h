#pragma once

#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "tests/support/EngineTest.h"
#include "tests/support/connector/Outcome.h"
#include "tests/support/gameserver/BackendLink.h"

namespace Testing {

/// A started host that talks to the real local backend over real HTTP, both on the test's clock.
class LiveBackendTest : public EngineTest {
protected:
    LiveBackendTest();

    /// Registers a player of that name, and lets all that follows be answered.
    void Register(const QString& name);

    /// Runs frames until every request that can be sent has been answered.
    void Settle();

    /// Forgets all that is not on disk and starts the host again. Nobody is logged in.
    void Restart();

    /// Goes on as the device of that name, logged in if it has been before.
    void SwitchToDevice(const QString& name);

    void SkipTime(std::chrono::milliseconds duration) { BackendLink::SkipTime(backend, duration); }
    void AfterFrame() override { BackendLink::CatchUp(backend); }

    Backend::TestBackend backend;
    /// Names the backend's seed with every failure, so that the run can be played again.
    const testing::ScopedTrace seedTrace{__FILE__, __LINE__, "the backend's dice: " + backend.SeedSetting()};
};

} // namespace Testing
