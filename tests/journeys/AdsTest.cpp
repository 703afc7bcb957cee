/*
 * Follows banners, interstitials and rewarded videos through real journeys, against a simulated ad
 * network that records visible banners and counts requests. The first test plays a round and goes
 * back often enough to reach the pacing's limit. The second buys off the ads locally and passes
 * the same occasions with the request count unchanged, then shows that a rewarded video still
 * plays and pays.
 */
#include "connector/commerce/CommerceProduct.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/summary/ClassicGameSummaryController.h"
#include "platform/native/Preferences.h"
#include "shop/ads/AdSupport.h"
#include "shop/ads/AdsRewardedVideo.h"
#include "tests/game/RoundTest.h"

namespace Testing {
namespace {

using namespace Vorlex;
using QORAdSupport::AdSupport;
using QORAdSupport::RewardedVideoManager;

/// The app with the local backend's ad configuration and the simulated ad network.
class Ads : public RoundTest {
protected:
    Ads()
    {
        // A player who has played for a while: the rule's counts since the last ad and over the installation are
        // met, this run's are not.
        Platform::Preferences::Get().SetString("adinterval_afterRound", R"({"tickCount": 9, "totalTickCount": 18})");
        LaunchAsNewPlayer();
    }

    Platform::DesktopAdNetwork& Network() { return Desktop().ads; }

    // The list must hold this unit and no other, so a banner left over from the previous screen
    // fails the check too.
    [[nodiscard]] bool ShowsBanner(const QString& adUnitId)
    {
        return Eventually([&] { return Network().VisibleBanners() == QStringList{adUnitId}; }, 5s);
    }

    // True only when every placement has loaded; one that is still loading keeps a polling caller
    // waiting.
    [[nodiscard]] static bool AreReady(const QStringList& placements)
    {
        return std::ranges::all_of(
            placements, [](const QString& placement) { return AdSupport::Interstitial().IsReady(placement); });
    }

    /// From the results, past a level-up, to the round's statistics.
    void ContinueToStatistics()
    {
        Tap("Tap to continue");
        // Not each round brings a level-up, so its absence within three seconds is no failure.
        if (Eventually([] { return TopScreen() == "LevelUpView"; }, 3s))
            Tap("Continue");
        ASSERT_TRUE(Reaches("StatsView"));
    }

    // The wait after arrival leaves an interstitial time to appear, which gives weight to a check
    // that none is seen.
    void BackHome()
    {
        PressBack();
        ASSERT_TRUE(Reaches("MainView"));
        Wait(1s);
    }
};

TEST_F(Ads, ARoundsEndLoadsItsInterstitialsAndGoingBackShowsOneOnceThePacingAllows)
{
    const QStringList placements{"gamesummaryA", "gamesummaryB", "gamesummaryC"};
    ASSERT_EQ(Desktop().attribution.startCount, 1);
    EXPECT_EQ(Desktop().attribution.started->appToken, "vorlex-android");
    ASSERT_TRUE(ShowsBanner("banner-main-unit"));
    Screenshot("ads-banner-home");

    // The same game is kept for the whole test, as its summary is reopened below to get further
    // back presses.
    const auto game = StartRandomGame();
    GameController::Open(game, GameMode::NormalGame);
    PlayRound(5);
    EXPECT_TRUE(Network().VisibleBanners().isEmpty()) << "none during a round";
    EXPECT_TRUE(Eventually([&] { return AreReady(placements); }, 5s));
    ContinueToStatistics();
    ASSERT_TRUE(ShowsBanner("banner-statistics-unit"));
    Screenshot("ads-banner-statistics");

    // Each back press checks the three ready placements; this run needs six checks before the first ad.
    BackHome();
    EXPECT_FALSE(Sees("SimulatedInterstitial"));
    ClassicGameSummaryController::Open(game);
    ASSERT_TRUE(Reaches("GameSummaryView"));
    ASSERT_TRUE(ShowsBanner("banner-gamesummary-unit"));
    Screenshot("ads-banner-gamesummary");
    BackHome();
    EXPECT_FALSE(Sees("SimulatedInterstitial"));

    ClassicGameSummaryController::Open(game);
    ASSERT_TRUE(Reaches("GameSummaryView"));
    // The two returns before this made 2 x 3 = 6 checks, so this press is the first that may show
    // an ad. It uses up gamesummaryA, the first placement, and leaves gamesummaryB ready.
    PressBack();
    ASSERT_TRUE(EventuallySees("SimulatedInterstitial"));
    Screenshot("ads-interstitial");
    EXPECT_FALSE(AdSupport::Interstitial().IsReady("gamesummaryA"));
    EXPECT_TRUE(AdSupport::Interstitial().IsReady("gamesummaryB"));

    Tap("CloseAd");
    Wait(1s);
    EXPECT_FALSE(Sees("SimulatedInterstitial"));
    EXPECT_EQ(TopScreen(), "MainView");
    ASSERT_TRUE(ShowsBanner("banner-main-unit"));

    // The next one waits for nine more checks.
    ClassicGameSummaryController::Open(game);
    ASSERT_TRUE(Reaches("GameSummaryView"));
    // One return makes at most three checks, short of the nine needed.
    BackHome();
    EXPECT_FALSE(Sees("SimulatedInterstitial"));
}

TEST_F(Ads, RemovingTheAdsStopsBannersAndInterstitialsButNotRewardedVideos)
{
    ASSERT_TRUE(ShowsBanner("banner-main-unit"));
    TessaroConnector::CommerceProduct removeAds;
    removeAds.name = "VorlexRemoveAds";
    // The main screen's banner is already up at this point, so the test has to leave that screen
    // before it can expect no banners.
    Vantorra::UserMethods::AddLocallyToInventory(removeAds);

    Tap("New game");
    ASSERT_TRUE(Reaches("NewGameView"));
    EXPECT_TRUE(Network().VisibleBanners().isEmpty()) << "the banner made before still goes with its screen";
    BackHome();
    EXPECT_TRUE(Network().VisibleBanners().isEmpty());

    // Taken once the old banner is gone, so that any later request shows as a difference.
    const int requests = Network().requestCount;
    // A practice round leads to the statistics and back home, the places where the other test
    // meets a banner and an interstitial.
    GameController::Open(ServerGame(), GameMode::PracticeMode);
    ASSERT_TRUE(Reaches("GameView"));
    TraceWords(3);
    Wait(2s);
    Tap("HeaderPracticeDone");
    ASSERT_TRUE(Reaches("StatsView"));
    Wait(2s);
    EXPECT_TRUE(Network().VisibleBanners().isEmpty());
    BackHome();
    EXPECT_FALSE(Sees("SimulatedInterstitial"));
    EXPECT_EQ(Network().requestCount, requests) << "no banner or interstitial was asked for";

    // Declared before the subscription's owner, so the vector that the callback fills outlives it.
    std::vector<RewardedVideoManager::RewardedVideoData> rewards;
    QObject owner;
    RewardedVideoManager::OnReceivedReward().Subscribe(
        &owner, [&](const RewardedVideoManager::RewardedVideoData& reward) { rewards.push_back(reward); });
    ASSERT_TRUE(AdsRewardedVideo::CanShowAd());
    AdsRewardedVideo::ShowAd();
    ASSERT_TRUE(EventuallySees("SimulatedVideo"));
    // Lets the video run before it is closed; the one showing has to bring exactly one reward.
    Wait(6s);
    Screenshot("ads-video");
    Tap("CloseAd");
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].Placement, "booster");
    EXPECT_FALSE(AdsRewardedVideo::CanShowAd()) << "shown, and the next one waits for the rule's minutes";
}

} // namespace
} // namespace Testing
