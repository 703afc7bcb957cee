#pragma once

#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/settings/VorlexSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/connector/FakeHttpExecutor.h"
#include "tests/support/connector/Outcome.h"

namespace Testing {

/// A started host over a scripted server. A request without a script fails with status 404.
class GameServerTest : public EngineTest {
protected:
    static constexpr qint64 kPlayerId = 77;

    GameServerTest();

    /// Logs in as `account`, lets all that follows be answered, and leaves no trace in what the server was sent.
    void LogIn();

    /// Runs frames until every request that can be sent has been answered.
    void Settle();

    /// Forgets all that is not on disk and starts the host again. Nobody is logged in.
    void Restart();

    FakeHttpExecutor server;

    /// What a login is answered with: a player on level 1.
    Vantorra::VorlexSessionUser account;

    /// What the settings request is answered with. Its levels end at 100, 250 and 450 points; the first unlocks
    /// VorlexRemoveAds, the second PracticeMode (free) and Replay, the third TeamPlay.
    Vantorra::VorlexSettings settings;

    /// Owns the test's subscriptions.
    QObject owner;

private:
    Vantorra::HttpExecutorOverride m_override{server};
};

/// The same with the player logged in.
class LoggedInTest : public GameServerTest {
protected:
    LoggedInTest() { LogIn(); }
};

} // namespace Testing
