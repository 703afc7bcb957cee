/*
 * Lets screen tests run with a logged-in player, whose login and settings are answered by a
 * scripted server in place of the network. Call LogIn when a test needs the player, and Settle
 * after any other call that queues work.
 */
#pragma once

#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/settings/VorlexSettings.h"
#include "tests/framework/UiTest.h"
#include "tests/support/connector/FakeHttpExecutor.h"

namespace Testing {

/// The small scene with a started host over a scripted server.
class PlayerUiTest : public UiTest {
protected:
    /// The player is on level 1, which unlocks PracticeMode; level 2 unlocks Replay.
    void LogIn()
    {
        Vantorra::VorlexSessionUser account;
        account.userId = 7;
        account.session = "session";
        account.userProgress = {.userExperienceLevel = 1};
        Vantorra::VorlexSettings settings;
        // The settings value is a string that itself holds JSON.
        settings.properties = {{"gameConfigurationPurchasesUnlocked",
                                R"({"levels": [{"level": 1, "deltaXP": 9, "features": [{"name": "PracticeMode"}]},
                                               {"level": 2, "deltaXP": 9, "features": [{"name": "Replay"}]}]})"}};
        // Both replies must be in place before the host starts and the login asks for them.
        server.On("user/login", Reply::Ok(account));
        server.On("game/tembit/settings", Reply::Ok(settings));
        Vantorra::VantorraHost::InitVantorra("en_US");
        Vantorra::UserMethods::LoginWithUsername("anna", "password", {});
        Settle();
    }

    // Waits until the host's queue is idle, so that checks see the outcome of queued requests. A
    // timeout is recorded as a failure, but ends only this helper.
    void Settle()
    {
        ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    }

    // Must stay above `m_override`, which refers to it: members are built in this order and
    // destroyed in reverse.
    FakeHttpExecutor server;

private:
    Vantorra::HttpExecutorOverride m_override{server};
};

} // namespace Testing
