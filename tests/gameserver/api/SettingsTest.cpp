/*
 * Checks how the client uses the settings it gets with the login: single properties, the level
 * configuration, and the features it opens, along with time conversion and event logging. The
 * tests fill in the test server's settings before LogIn and look at the result afterwards.
 */
#include "connector/settings/EventRequests.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "tests/support/gameserver/GameServerTest.h"

#include <QScopeGuard>

namespace Vantorra {
namespace {

using namespace Testing;
using Levels = GameConfigurationMethods;

using ServerSettings = GameServerTest;

TEST_F(ServerSettings, LookupsSeeTheNewAnswerOnlyFromTheSecondEventOn)
{
    settings.properties.push_back({"hours", "soon"});
    // Of the two entries only this one is a number once its spaces are ignored, so the lookup ends
    // at 6. The 7 seen first is the default passed by the caller.
    settings.properties.push_back({"hours", " 6 "});
    std::vector<int> seen;
    const auto look = [&] { seen.push_back(CommonMethods::GetSettingProperty("hours", 7)); };
    // Both events share one callback, so the order of the values in seen is the order of the
    // events.
    CommonMethods::SettingsReceivedEvent().Subscribe(&owner, look);
    CommonMethods::SettingsUpdatedEvent().Subscribe(&owner, look);

    LogIn();

    EXPECT_EQ(seen, std::vector({7, 6}));
}

TEST_F(ServerSettings, LevelsSurviveARestartAndAnUnreadableConfiguration)
{
    LogIn();
    Restart();
    // Here levels is an object without any usable level, so the levels from the first login must
    // stay in use.
    settings.properties = {{"gameConfigurationPurchasesUnlocked", R"({"levels": {"features": {"name": "Teamplay"}}})"}};
    LogIn();

    EXPECT_EQ(Levels::GetLevelConfiguration(3).minimumExperience, 250);
    EXPECT_EQ(Levels::GetLevelConfiguration(3).maximumExperience, 450);
    // There is no level 4; a number past the last one gives level 1.
    EXPECT_EQ(Levels::GetLevelConfiguration(4).level, 1);
    EXPECT_FALSE(Levels::IsFeatureAvailable(GameFeature::TeamPlay));
    // Owning an item with the feature's name opens it, whatever the player's level.
    UserMethods::Player()->inventory.push_back({.name = "TeamPlay"});
    EXPECT_TRUE(Levels::IsFeatureAvailable(GameFeature::TeamPlay));
}

TEST_F(ServerSettings, EveryFeatureHasADescriptionWithAPicture)
{
    // Walks the enum by number, so it covers the features between these two ends and relies on the
    // values having no gaps.
    for (int number = int(GameFeature::StatsPack1); number <= int(GameFeature::AddChips); ++number) {
        const FeatureInfo info = Levels::GetFeatureInfoForFeature(GameFeature(number));
        EXPECT_TRUE(info.title && info.icon && resources.Locate(*info.icon))
            << ToString(GameFeature(number)).toStdString();
    }
}

TEST_F(ServerSettings, SummerTimesUseTheOffsetOfTheirInstant)
{
    // One hour ahead of UTC in winter and two in summer, so noon UTC in July must read 14:00.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const QScopeGuard restore([] { qputenv("TZ", "UTC"); });
    const qint64 noonInJuly = QDateTime({2025, 7, 1}, {12, 0}, Qt::UTC).toMSecsSinceEpoch();

    const QDateTime local = CommonHelper::FromUnixTime(noonInJuly);

    EXPECT_EQ(local.time(), QTime(14, 0));
    EXPECT_EQ(CommonHelper::ToUnixTime(CommonHelper::FromTicks(CommonHelper::ToTicks(local))), noonInJuly);
}

TEST_F(ServerSettings, GuiEventsWaitForTheLoginAndDevelopmentBuildsSendNone)
{
    using TessaroConnector::RequestRegisterEvents;
    // The event is compared to the millisecond, which relies on the test clock standing still
    // until it is logged.
    const QString now = QString::number(CommonHelper::GetCurrentUnixTimeInMilliSeconds());
    TessaroEvents::LogEvent(Event::GuiShown, "LoginView");
    UserMethods::LoginWithUsername("anna", "password", {});
    Settle();
    const auto sent = server.SentTo("game/common/events");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].As<RequestRegisterEvents>().events[0], now + ",4001,LoginView,,");

    SetEnvironmentType("Development");
    SetEnvironmentParameter("apiURL", kApiUrl);
    // The new environment takes effect only with a restart.
    Restart();
    LogIn();
    TessaroEvents::LogEvent(Event::GuiShown, "LoginView");
    Settle();
    EXPECT_TRUE(server.Sent().empty());
}

} // namespace
} // namespace Vantorra
