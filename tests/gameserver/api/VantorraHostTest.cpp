/*
 * Checks how the host starts, restarts and sends requests: what is restored before the login, what
 * waits for it, and in which order it goes out. Requests are recorded by the test server, so the
 * tests can read the fields, headers and addresses that were really sent.
 */
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/games/GameRequests.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Vantorra {
namespace {

using namespace Testing;
using TessaroConnector::KeyValue;
using TessaroConnector::TrackVars;

using VantorraHostTest = GameServerTest;

TEST_F(VantorraHostTest, AfterARestartRequestsWaitForTheLoginAndGoBeforeTheSettings)
{
    server.On("achievement/listAchievements", Reply::Ok(R"({"achievement": []})"));
    LogIn();
    TessaroEvents::LogEvent2("BeforeTheRestart", TrackVars());
    Restart();
    // The player is back from storage before any login, so screens can show them, although nothing
    // may be sent yet.
    ASSERT_TRUE(UserMethods::Player());
    EXPECT_EQ(VantorraHost::QueueExecutor().UserId, kPlayerId);
    EXPECT_FALSE(UserMethods::IsLoggedIn());

    GameMethods::MarkChatRead(5);
    Settle();
    EXPECT_TRUE(server.Sent().empty());

    account.session = "second-session";
    UserMethods::AutoLogin();
    Settle();
    // The waiting requests go out between the login and the settings, with the event from before
    // the restart among them. Only the first four are compared.
    EXPECT_EQ(server.SentUris().mid(0, 4),
              QStringList({"user/login", "game/tembit/markChatRead", "game/common/registerCustomEvent",
                           "game/tembit/settings"}));
    // The request was made before this session existed, so the session is filled in when it is
    // sent.
    EXPECT_EQ(server.Sent().at(1).As<RequestMarkChatRead>().session, "second-session");
}

TEST_F(VantorraHostTest, RequestsCarryTheClientAndTheLevelOfTheMoment)
{
    RestartRun();
    // Without a given locale the requests must still carry one, expected below as en_US.
    VantorraHost::InitVantorra(std::nullopt);
    LogIn();
    // 101 points are just past the end of level 1, so the request must name level 2 and not the
    // level of the login.
    UserMethods::AddExperienceLocally(101);
    GameMethods::MarkChatRead(5);
    Settle();

    const auto sent = server.Sent().at(0).As<RequestMarkChatRead>();
    EXPECT_EQ(server.Sent().at(0).url, QString(kApiUrl) + "game/tembit/markChatRead");
    EXPECT_EQ(sent.locale, "en_US");
    EXPECT_EQ(sent.platform, "android");
    EXPECT_EQ(sent.applicationId, 1);
    EXPECT_THAT(sent.tracks.Items(), testing::ElementsAre(KeyValue{"level", "2"}));
    EXPECT_THAT(server.Sent().at(0).headers,
                testing::Contains(std::pair<QString, QString>("User-Agent", "Android/Vorlex/" + *sent.version)));
}

TEST_F(VantorraHostTest, OutsideProductionTheApiRootIsTheParameter)
{
    SetEnvironmentType("Staging");
    SetEnvironmentParameter("apiURL", "http://staging.test/");
    // The API root changes with the restart, not when the parameter is set.
    Restart();
    EXPECT_EQ(VantorraHost::QueueExecutor().ApiUrl(), "http://staging.test/");
}

TEST_F(VantorraHostTest, ScreensMayAskAndSubscribeBeforeTheStartAndHearEachAnswerOnce)
{
    // Unlike Restart, this leaves the host uninitialized. Everything up to InitVantorra must work
    // in that state, with empty lists, level 1 and no released features.
    RestartRun();
    int refreshes = 0;
    GameMethods::GameListRefreshedEvent().Subscribe(&owner, [&] { ++refreshes; });
    EXPECT_FALSE(VantorraHost::IsInitialized());
    EXPECT_TRUE(GameMethods::GetAllGameListsFromCache().Games.empty());
    EXPECT_EQ(UserMethods::GetCurrentLevel().level, 1);
    EXPECT_FALSE(GameConfigurationMethods::IsFeatureReleased(GameFeature::Replay));
    GameMethods::ResignGame(5);
    GameMethods::MarkChatRead(5);

    VantorraHost::InitVantorra("en_US");
    LogIn();
    // The second login must not connect the listeners again, or one refresh would be counted
    // twice.
    LogIn();
    server.On("game/common/refreshCache", Reply::Ok());
    GameMethods::GetAllGameLists();
    Settle();
    EXPECT_EQ(refreshes, 1);
}

} // namespace

} // namespace Vantorra
