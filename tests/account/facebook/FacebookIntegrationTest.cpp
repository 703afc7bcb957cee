#include "account/facebook/FacebookIntegration.h"
#include "account/facebook/FacebookSharing.h"
#include "connector/environment/Environment.h"
#include "framework/core/Debug.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Stage.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::UserMethods;

constexpr auto kGameRequest = R"({"teamplay":false,"teamId":0})";

class SocialNetwork : public Journey {
protected:
    void SetUp() override
    {
        LaunchAsNewPlayer("anna");
        Framewell::Debug::ReadParametersWith([](const QString& key) {
            return key == "debug.log" ? std::optional<QString>("on")
                                      : TessaroConnector::Environment::GetParameterValue(key);
        });
    }

    Platform::DesktopSocialNetwork& Network() { return Desktop().socialNetwork; }

    /// Logs in to the network only, as the settings' switch does.
    void LogInAs(const QString& name)
    {
        FacebookIntegration::Instance()->Login(nullptr);
        ASSERT_TRUE(EventuallySees(name));
        Tap(name);
    }

    [[nodiscard]] int CallsOf(const QString& start)
    {
        return int(std::ranges::count_if(Desktop().socialNetwork.calls,
                                         [&](const QString& call) { return call.startsWith(start); }));
    }
};

TEST_F(SocialNetwork, RequestsOfEveryShapeAreDeletedAndOnlyWellFormedOnesAreTaken)
{
    Network().profiles.front().requests = {
        {"a/b?c", "9000042", "not json"},         {"2", "9000016", R"({"teamplay":"yes"})"},
        {"3", "9000002", R"({"teamplay":true})"}, {"4", "9000001", kGameRequest},
        {"5", "9000001", kGameRequest},
    };
    LogInAs("Maja Lindqvist");
    ASSERT_TRUE(Eventually([&] { return Network().profiles.front().requests.empty(); }));
    EXPECT_EQ(CallsOf("DELETE"), 5);
    EXPECT_TRUE(Network().calls.contains("DELETE /a%2Fb%3Fc"));
    EXPECT_TRUE(FacebookIntegration::facebookIdsAppRequests().isEmpty()) << "handed to the server";
    EXPECT_TRUE(FacebookIntegration::teamIdsTeamPlayAppRequests().empty());

    // The player had no social id, and takes the profile's.
    EXPECT_EQ(UserMethods::Player()->facebookId, "9100001");

    // The token is a credential and never reaches the log.
    const QString token = Network().CurrentAccessToken()->tokenString;
    EXPECT_FALSE(logLines.isEmpty());
    for (const QString& line : logLines)
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

TEST_F(SocialNetwork, FriendsWhoPlayAreFoundOnceEachAndTheProfileQueryGivesUpAfterThreeFailures)
{
    int dataArrived = 0;
    FacebookIntegration::Instance()->AddReceivedAllDataDone(Engine::Callback<>::Unowned([&] { ++dataArrived; }));
    LogInAs("Maja Lindqvist");
    ASSERT_TRUE(Eventually([&] { return dataArrived == 1; }));
    const auto& found = FacebookIntegration::vorlexUsers();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(FacebookIntegration::GetUserNameFromFacebookId("9000042")->username, "Diego (bot)");

    FacebookIntegration::Instance()->GetFriendsWithVorlex();
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    EXPECT_EQ(found.size(), 4u) << "nobody twice";
    EXPECT_EQ(dataArrived, 1) << "the callback is armed once";

    // A new login whose profile query keeps failing asks three times, and keeps what it had.
    Network().LogOut();
    Network().failingGraphCalls = 10;
    const int asked = CallsOf("GET /me?");
    LogInAs("Tom Baker");
    Wait(5s);
    EXPECT_EQ(CallsOf("GET /me?") - asked, FacebookIntegration::kMaxProfileRetries);
    EXPECT_EQ(FacebookIntegration::profile()->value("name"), "Maja Lindqvist");
}

TEST_F(SocialNetwork, PostingAsksForThePermissionAndARefusalPostsNothing)
{
    LogInAs("Maja Lindqvist");
    Wait(1s);
    EXPECT_EQ(FacebookSharing::AppRequestData(true, 123), R"({"teamplay":true,"teamId":123})");
    EXPECT_EQ(FacebookSharing::AppRequestData(false, 0), kGameRequest);

    FacebookSharing::BeatFBFriendOpenGraph("Beaten!", "9000042");
    ASSERT_TRUE(EventuallySees("Allow posting"));
    Tap("Cancel");
    Wait(1s);
    EXPECT_FALSE(FacebookSharing::PublishActions()) << "a refusal is no permission";
    EXPECT_EQ(CallsOf("POST"), 0);

    FacebookSharing::BeatFBFriendOpenGraph("Beaten!", "9000042");
    ASSERT_TRUE(EventuallySees("Allow"));
    Tap("Allow");
    ASSERT_TRUE(EventuallySees("Answer as if posted"));
    Screenshot("social-post");
    EXPECT_TRUE(FacebookSharing::PublishActions());
    EXPECT_TRUE(Network().calls.contains("POST /me/tembit_app:beat"));
    Tap("Answer as if posted");

    // Logging out of the game forgets the permission with the rest of the player's network.
    FacebookIntegration::ForgetPlayer();
    EXPECT_FALSE(FacebookSharing::PublishActions());
    EXPECT_FALSE(FacebookIntegration::profile());
}

TEST_F(SocialNetwork, TheScreenshotPostCarriesAPictureOfTheScreenAndAFailureIsOnlyLogged)
{
    LogInAs("Maja Lindqvist");
    Wait(1s);
    FacebookSharing::PublishActions() = true;
    FacebookSharing::ShareScreenShot(*FacebookIntegration::Instance());
    ASSERT_TRUE(EventuallySees("Answer as if posted"));
    Screenshot("social-screenshot-post");
    EXPECT_TRUE(Network().calls.contains("POST me/photos"));
    const QImage picture = QImage::fromData(Network().lastPhoto, "PNG");
    EXPECT_EQ(picture.size(), Engine::Stage::Get().Window().grabWindow().size());
    EXPECT_EQ(Network().lastPhotoMessage, "herp derp.  I did a thing!  Did I do this right?");
    Tap("Answer as if posted");
    ASSERT_TRUE(Eventually([&] { return !logLines.filter(R"({"id":")").isEmpty(); }));

    Network().photoUploadFails = true;
    logLines.clear();
    FacebookSharing::ShareScreenShot(*FacebookIntegration::Instance());
    ASSERT_TRUE(Eventually([&] { return !logLines.filter("A simulated failure").isEmpty(); }));
    EXPECT_EQ(CallsOf("POST me/photos"), 2);
}

} // namespace
} // namespace Vorlex
