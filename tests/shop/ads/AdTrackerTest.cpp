/*
 * Checks which ad events become analytics events on the server, and with which variables. Network
 * events are reported under the placement that has the ad unit, and the tracker sends a request
 * for each event it counts; Events() then reads those requests back as lines of text.
 */
#include "shop/ads/AdTracker.h"
#include "connector/messages/KeyValue.h"
#include "shop/ads/AdSupport.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {
namespace {

using namespace QORAdSupport;
using testing::ElementsAre;

/// The analytics of the ads, over the simulated network and its switches.
class AdTrackerTest : public LoggedInTest {
protected:
    AdTrackerTest()
    {
        server.On("game/common/registerCustomEvent", Reply::Ok());
        tracker.Initialize();
        AdSupport::Initialize(R"({
            "interstitial": {"placements": [{"name": "after", "adUnitId": "i-after"}]},
            "rewardedVideo": {"placements": [{"name": "booster", "adUnitId": "v-booster"}]}})");
    }

    /// Each event as its name and its variables, "name key=value ...", in the order they were sent.
    std::vector<std::string> Events()
    {
        // Lets requests still under way finish, or the latest events could be missing from the
        // list.
        Settle();
        std::vector<std::string> events;
        for (const SentRequest& sent : server.SentTo("game/common/registerCustomEvent")) {
            QString line = sent.body.Get<QString>("eventName");
            for (const auto& track : sent.body.Get<std::vector<TessaroConnector::KeyValue>>("tracks")) {
                // The level is left out, so the expected lines do not depend on the player's
                // progress.
                if (track.key != "level")
                    line += " " + track.key.value_or("") + "=" + track.value.value_or("");
            }
            events.push_back(line.toStdString());
        }
        // Forgotten once read, so a second call returns just what came after the first.
        server.ForgetSent();
        return events;
    }

    Platform::DesktopAdNetwork& Network() { return Desktop().ads; }

    Vorlex::AdTracker tracker;
};

TEST_F(AdTrackerTest, LoadsAndRewardsAreCountedPerPlacement)
{
    AdSupport::Interstitial().Load("after");
    AdSupport::RewardedVideo().Load("booster");
    Wait(2s);
    Network().rewardedVideoEvents.receivedReward.Raise("v-booster", "coins", 2.5F);
    // No placement has this ad unit, so the event is still sent but without a placement variable.
    Network().rewardedVideoEvents.closed.Raise("v-unknown");
    // In the load events the value under adUnitId is the placement's name, after, and not the ad
    // unit i-after.
    EXPECT_THAT(Events(),
                ElementsAre("InterstitialLoaded adUnitId=after", "RewardedVideoLoaded adUnitId=booster",
                            "RewardedVideoReceivedReward placement=booster currencyType=coins amount=2.5",
                            "RewardedVideoClosed"));
}

TEST_F(AdTrackerTest, AFailedInterstitialIsNotCountedButAFailedVideoIs)
{
    for (const bool noFill : {true, false}) {
        // One switch is on in each round: first the network has no ad to give, then the request
        // itself fails.
        Network().hasNoFill = noFill;
        Network().fails = !noFill;
        AdSupport::Interstitial().Load("after");
        AdSupport::RewardedVideo().Load("booster");
        Wait(2s);
        EXPECT_FALSE(AdSupport::Interstitial().IsReady("after"));
        // A video still pending would not be requested again, so the next round's Load() would
        // bring no second failure.
        EXPECT_FALSE(AdSupport::RewardedVideo().GetPlacement("booster")->IsPending()) << "a failure ends the request";
    }
    EXPECT_THAT(Events(),
                ElementsAre("RewardedVideoFailed errorMsg=No fill for ad unit v-booster",
                            "RewardedVideoFailed errorMsg=The request for ad unit v-booster failed"));
}

} // namespace
} // namespace Testing
