/*
 * Sets up a host that is answered from scripts, and takes it through login, rest and restart. The
 * constructor writes the scripts first and starts the host last, because a request without a
 * script fails.
 */
#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {

using namespace Vantorra;

namespace {

// Level 1 gives its features as a single object and the others as lists, so both forms have to be
// read.
constexpr char kLevels[] = R"({"maxLevel": 3, "levels": [
    {"level": 1, "deltaXP": 100, "features": {"name": "VorlexRemoveAds"}},
    {"level": 2, "deltaXP": 150, "features": [{"name": "PracticeMode", "free": true}, {"name": "Replay"}]},
    {"level": 3, "deltaXP": 200, "features": [{"name": "TeamPlay"}]}]})";

} // namespace

GameServerTest::GameServerTest()
{
    account.userId = kPlayerId;
    account.username = "anna";
    account.session = "secret-session";
    account.userProgress = {.userExperienceLevel = 1};
    settings.properties = {{"gameConfigurationPurchasesUnlocked", kLevels}};

    // The reply is made from the account at the time of the request, so a test may change it
    // before logging in.
    server.On("user/login", [this](const SentRequest&) { return Reply::Ok(account); });
    server.On("game/tembit/settings", [this](const SentRequest&) { return Reply::Ok(settings); });
    VantorraHost::InitVantorra("en_US");
}

void GameServerTest::LogIn()
{
    UserMethods::LoginWithUsername(*account.username, "password", {});
    Settle();
    server.ForgetSent();
}

void GameServerTest::Settle()
{
    EXPECT_TRUE(Eventually([] { return VantorraHost::QueueExecutor().IsIdle(); })) << "The queue does not come to rest";
}

void GameServerTest::Restart()
{
    RestartRun();
    VantorraHost::InitVantorra("en_US");
}

} // namespace Testing
