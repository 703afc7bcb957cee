/*
 * Covers the path from a JSON configuration to placements, their ad units and the requests sent to
 * a simulated network. Initialize() sets up a manager for each ad format and replaces the
 * placements of the configuration before. Listeners and the load state of an ad unit are not tied
 * to one configuration: both carry on after a new one. The network's answers arrive during
 * Answer(), or at once when a test raises an event itself.
 */
#include "shop/ads/AdSupport.h"
#include "connector/json/Json.h"
#include "framework/core/Debug.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "shop/ads/AdsRewardedVideo.h"
#include "shop/ads/GameAdvertising.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {
namespace {

using namespace QORAdSupport;
using testing::ElementsAre;
using testing::IsEmpty;

// Several entries collide: two interstitials are called first, two share i-shared and two rules
// are called rule. Others lack a name or an id, and second points to a rule that exists among the
// rewarded videos alone.
constexpr char kConfiguration[] = R"({
    "testMode": true,
    "startupNetworks": [{"name": "any", "shouldStart": true, "data": {"key": [1, 2]}}],
    "banner": {"placements": [{"name": "main", "adUnitId": "b-main"}, {"adUnitId": "b-nameless"}]},
    "interstitial": {
        "placements": [
            {"name": "first", "adUnitId": "i-old", "intervalId": "rule"},
            {"adUnitId": "i-nameless"},
            {"name": "second", "adUnitId": "i-shared", "intervalId": "video-rule"},
            {"name": "third", "adUnitId": "i-shared"},
            {"name": "first", "adUnitId": "i-first", "intervalId": "rule"}],
        "intervals": [{"id": "rule", "tickDelay": 9}, {"tickDelay": 4}, {"id": "rule", "tickDelay": 1}]},
    "rewardedVideo": {
        "placements": [{"name": "video", "adUnitId": "v-unit", "intervalId": "video-rule"}],
        "intervals": [{"id": "video-rule", "timeDelay": 30}]}
})";

class AdSupportTest : public GameServerTest {
protected:
    Platform::DesktopAdNetwork& Network() { return Desktop().ads; }

    /// Lets the network answer what it was asked.
    void Answer() { Wait(2s); }
};

TEST_F(AdSupportTest, AConfigurationIsReadIntoItsFormatsAndTheirPlacements)
{
    AdSupport::Initialize(kConfiguration);
    ASSERT_TRUE(AdSupport::IsInitialized());

    auto& interstitials = AdSupport::Interstitial();
    EXPECT_THAT(interstitials.Placements(), ElementsAre("first", "second", "third")) << "the later first replaces";
    EXPECT_EQ(interstitials.GetPlacement("first")->AdUnitId(), "i-first");
    EXPECT_THAT(interstitials.DistinctAdUnitIds(), ElementsAre("i-first", "i-shared"));
    EXPECT_EQ(interstitials.GetAdIntervalConfiguration("rule")->tickDelay, 1) << "the later rule replaces";
    EXPECT_EQ(interstitials.GetPlacementName("i-shared"), "second");
    EXPECT_TRUE(interstitials.IsTimeForPlacement("second", false)) << "the rule of another format paces nothing";
    EXPECT_FALSE(interstitials.IsTimeForPlacement("missing", false));

    EXPECT_EQ(AdSupport::Banner().GetAdUnitId("main"), "b-main");
    EXPECT_EQ(AdSupport::Banner().GetAdUnitId(""), std::nullopt) << "a banner without a name is never asked for";
    // The nameless banner is prepared but the nameless interstitial is not, and i-old is gone with
    // the placement that was replaced.
    EXPECT_THAT(Network().preparedAdUnits, ElementsAre("b-main", "b-nameless", "i-first", "i-shared", "v-unit"));
    EXPECT_TRUE(Network().isRewardedVideoStarted);
}

TEST_F(AdSupportTest, AMalformedConfigurationLeavesFreshManagersUntilAGoodOneComes)
{
    // A good configuration comes first, so the loop also shows that a failed one leaves none of
    // the earlier placements behind.
    AdSupport::Initialize(kConfiguration);
    // The three fail in different ways: text that breaks off, a word where a number belongs, and
    // an object where a list belongs.
    for (const char* malformed : {R"({"interstitial": {"placements": [)", R"({"rewardedVideo": {"intervals": [
                                      {"id": "rule", "tickDelay": "soon"}]}})",
                                  R"({"banner": {"placements": {"name": 7}}})"}) {
        SCOPED_TRACE(malformed);
        EXPECT_THROW(AdSupport::Initialize(malformed), TessaroConnector::JsonError);
        EXPECT_FALSE(AdSupport::IsInitialized());
        EXPECT_FALSE(AdSupport::Interstitial().IsInitialized());
        EXPECT_THAT(AdSupport::RewardedVideo().Placements(), IsEmpty());
        EXPECT_EQ(Vorlex::AdsRewardedVideo::IsReadyPlacementString(), "noPlacements");
    }
    AdSupport::Initialize(kConfiguration);
    EXPECT_THAT(AdSupport::RewardedVideo().Placements(), ElementsAre("video"));
}

TEST_F(AdSupportTest, TheSettingsGoOnToTheLevelsPastAConfigurationThatCannotBeRead)
{
    // Created before LogIn(), during which the settings with the broken adConfig arrive.
    Vorlex::GameAdvertising advertising;
    settings.adConfig = R"({"interstitial": )";
    LogIn();
    // The level number is there only if the failure to read the ads did not stop the rest of the
    // settings from being handled.
    EXPECT_EQ(Vantorra::GameConfigurationMethods::GetLastLevelNumber(), 3);
    EXPECT_FALSE(AdSupport::IsInitialized());
}

TEST_F(AdSupportTest, TheLoadStateIsTheAdUnitsAndOnlyCurrentPlacementsFollowIt)
{
    AdSupport::Initialize(kConfiguration);
    auto& interstitials = AdSupport::Interstitial();
    std::vector<std::optional<QString>> loaded;
    InterstitialManager::OnLoaded().Subscribe(&owner,
                                              [&](const std::optional<QString>& name) { loaded.push_back(name); });

    // Three placements but two ad units. Each placement asked for gives a load event of its own,
    // and since second is the first to use i-shared, the load for third is reported as second too.
    interstitials.Load(QStringList{"second", "third", "first"});
    Answer();
    EXPECT_TRUE(interstitials.IsReady("second") && interstitials.IsReady("third"));
    EXPECT_THAT(loaded, ElementsAre("second", "second", "first")) << "each names the first placement of its unit";

    // The replaced "first" no longer follows its ad unit, nor does a placement of an old configuration.
    Framewell::Debug::ReadParametersWith([](const QString&) { return "on"; });
    Network().interstitialEvents.loaded.Raise("i-old");
    // With every debug parameter answered "on", a placement that still followed i-old would show
    // up in the log; without that, the missing line would prove little.
    EXPECT_FALSE(logLines.join('\n').contains("Loaded ad with id i-old"));
    EXPECT_EQ(loaded.back(), std::nullopt) << "an ad unit that no placement has";

    AdSupport::Initialize(R"({"interstitial": {"placements": [{"name": "other", "adUnitId": "i-shared"}]}})");
    // No load was asked for since the new configuration: i-shared was loaded earlier, and its new
    // placement takes over that state.
    EXPECT_TRUE(AdSupport::Interstitial().IsReady("other")) << "the state outlives the placements";
    loaded.clear();
    // The old configuration had two placements on i-shared, yet the load that follows is reported
    // once and under the new name.
    Network().interstitialEvents.shown.Raise("i-shared");
    Network().interstitialEvents.loaded.Raise("i-shared");
    EXPECT_THAT(loaded, ElementsAre("other")) << "the listener hears the new manager";
    EXPECT_TRUE(AdSupport::Interstitial().IsReady("other"));
    // The failure event carries just a message, and the ad unit is recognised by its id inside
    // that text.
    Network().interstitialEvents.failed.Raise("Nothing for i-shared today");
    EXPECT_FALSE(AdSupport::Interstitial().IsReady("other"));
}

TEST_F(AdSupportTest, RewardedVideosAreQueriedWithoutCountingAndLoadOnceAtATime)
{
    AdSupport::Initialize(R"({"rewardedVideo": {
        "placements": [{"name": "slow", "adUnitId": "v-slow", "intervalId": "r"}, {"name": "quick", "adUnitId": "v-quick"}],
        "intervals": [{"id": "r", "tickDelay": 1}]}})");
    EXPECT_EQ(Vorlex::AdsRewardedVideo::IsReadyPlacementString(), "NotReady");
    // The rule of slow refuses until a counted check has gone by, so quick is the first placement
    // whose time has come.
    EXPECT_EQ(Vorlex::AdsRewardedVideo::IsTimeForPlacementString(), "quick");
    Vorlex::AdsRewardedVideo::LoadAds();
    Vorlex::AdsRewardedVideo::LoadAds();
    // One request for each of the two placements; the second LoadAds() adds none.
    EXPECT_EQ(Network().requestCount, 2) << "a pending video is not requested again";
    Answer();
    // Readiness ignores pacing, so slow, first in the configuration, is named though its rule
    // still holds it back.
    EXPECT_EQ(Vorlex::AdsRewardedVideo::IsReadyPlacementString(), "slow");
    EXPECT_TRUE(Vorlex::AdsRewardedVideo::CanShowAd());
    // Asked a second time because a query that counted would move the rule's ticks on and could
    // change the answer.
    EXPECT_TRUE(Vorlex::AdsRewardedVideo::CanShowAd());
    EXPECT_EQ(AdSupport::RewardedVideo().GetAdInterval("r")->TotalTickCount(), 0U) << "asking counts nothing";
}

} // namespace
} // namespace Testing
