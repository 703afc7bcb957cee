/*
 * Plays through activating a booster from its button and popup, with ink or with a video, against
 * a simulated server and simulated ads. Both buttons share one popup, so the tests follow which
 * button the popup serves and which booster ends up marked in FilePersistantManager. A purchase
 * has to settle before its result is checked, and a video has to be loaded before it can be
 * watched. The last two tests cover the tutorial's pages and the popup's placement without a
 * server.
 */
#include "shop/boosters/ActivateBoosterPopup.h"
#include "shop/boosters/BoosterABButton.h"
#include "shop/boosters/BoostersTutorialPopup.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/teams/HeldTeam.h"
#include "shop/ads/AdSupport.h"
#include "shop/ads/AdsRewardedVideo.h"
#include "tests/shop/ShopSceneTest.h"

namespace Vorlex {
namespace {

using namespace Testing;
using TessaroConnector::FilePersistantManager;

// Currency 6 is ink. With 70 ink the booster at 20 can be paid at once, while the one at 100 is 30
// short and leads to the ink list. AddInk and RefillInk are there for that list.
constexpr char kCatalogue[] = R"({"products": [
    {"name": "TournamentBoostExtraTime", "prices": {"currency": 6, "amount": 20}},
    {"name": "TournamentBoostExtraBonus", "prices": {"currency": 6, "amount": 100}},
    {"name": "AddInk", "prices": {"currency": 1, "amount": 1}, "walletAmount": {"currency": 6, "amount": 1}},
    {"name": "RefillInk", "prices": {"currency": 1}, "walletAmount": {"currency": 6}, "config": "1"}]})";

constexpr char kVideos[] = R"({"rewardedVideo": {
    "placements": [{"name": "booster", "adUnitId": "video-booster-unit"}]}})";

// Two booster buttons beside the screen's one popup, as a screen places them.
constexpr char kButtons[] = R"(
    Row {
        x: 60
        y: 300
        spacing: 40

        BoosterButton {
            objectName: "ExtraTime"
            boosterName: "TournamentBoostExtraTime"
            popup: boosterPopup.controller
            title: "FEATURE_TOURNAMENT_BOOST_EXTRA_TIME"
            icon: "Art/Features/extra_time"
        }
        BoosterButton {
            objectName: "ExtraBonus"
            boosterName: "TournamentBoostExtraBonus"
            popup: boosterPopup.controller
            title: "FEATURE_TOURNAMENT_BOOST_EXTRA_BONUS"
            icon: "Art/Features/extra_bonus"
            rotate: true
        }
    }
    BoosterPopup { id: boosterPopup; panelY: 560 })";

/// A logged-in player with 70 ink in front of two boosters, one of 20 ink and one of 100, with a video to watch.
class Boosters : public ShopSceneTest {
protected:
    Boosters()
        : ShopSceneTest(kCatalogue)
    {
        QORAdSupport::AdSupport::Initialize(kVideos);
        // Makes loading take time, so a test can see the popup before a video is ready.
        Desktop().ads.answerDelay = 0.5s;
    }

    // Also used after a restart: it builds the scene anew, and UpdateView has each button take up
    // the stored state of its booster.
    void Open()
    {
        Framewell::LocalizationManager::LocalizeLabelsInView(
            LoadScene(WithOffers(kButtons), {"Vorlex.Ui", "Vorlex.Shop"}));
        for (const char* name : {"ExtraTime", "ExtraBonus"})
            Button(name).UpdateView();
    }

    /// Loads a video and waits until it can be shown.
    void LoadVideo()
    {
        AdsRewardedVideo::LoadAds();
        // A failed ASSERT_TRUE returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(Eventually([] { return AdsRewardedVideo::CanShowAd(); }, 5s));
    }

    // The result of Find is dereferenced, so the name must be in the scene that is loaded.
    BoosterABButton& Button(const QString& name) { return *Find<BoosterABButton>(name); }
    ActivateBoosterPopup& Popup() { return *Find<ActivateBoosterPopup>("BoosterPopup"); }
    [[nodiscard]] bool IsTappable(const QString& name) { return Button(name).GetButton()->IsInteractable(); }
    [[nodiscard]] bool PopupIsOpen() { return Sees("BoosterPopup"); }
};

TEST_F(Boosters, PayingWithInkActivatesTheBoosterUntilTheNextRoundStartEvenAfterARestart)
{
    Open();
    EXPECT_TRUE(IsTappable("ExtraTime"));
    Tap("ExtraTime");
    ASSERT_TRUE(PopupIsOpen());
    EXPECT_FALSE(IsTappable("ExtraTime")) << "the popup's button waits for it";
    EXPECT_TRUE(Sees(" 20")) << "after the ink sprite";
    Wait(0.3s);
    Screenshot("booster-popup");

    Tap("BoosterPay");
    // The order is answered by the server, so the marks are checked after it has settled.
    Settle();
    EXPECT_EQ(bought, QStringList{"TournamentBoostExtraTime"});
    EXPECT_TRUE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraTime"));
    EXPECT_FALSE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraBonus"));
    EXPECT_TRUE(Button("ExtraTime").ActivatedWithInk);
    EXPECT_FALSE(Button("ExtraTime").ActivatedWithAds);
    EXPECT_FALSE(PopupIsOpen());
    EXPECT_FALSE(IsTappable("ExtraTime"));
    EXPECT_TRUE(IsTappable("ExtraBonus"));
    Wait(0.5s);
    Screenshot("booster-activated");

    RestartRun();
    Start();
    Open();
    EXPECT_FALSE(IsTappable("ExtraTime")) << "the mark survives until a round uses it";
    // Takes the place of a round's start here. The button shows the change once UpdateView is
    // called.
    FilePersistantManager::SetBoosterUsed("TournamentBoostExtraTime");
    Button("ExtraTime").UpdateView();
    EXPECT_TRUE(IsTappable("ExtraTime"));
}

TEST_F(Boosters, WithoutEnoughInkTheInkListOpensAndTheBoosterBuysItselfAfterTheTopUp)
{
    Open();
    Tap("ExtraBonus");
    Tap("BoosterPay");
    // The shortfall is 100 - 70 = 30 ink. The booster stays inactive until it is covered.
    ASSERT_TRUE(EventuallySees("Add the 30 ink you need"));
    EXPECT_FALSE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraBonus"));
    Screenshot("booster-ink-list");

    // One AddInk order covers the missing ink. The booster's own order then follows without
    // another tap, so the test settles once for each order, with a wait between them.
    Tap("BuyAddInk");
    Settle();
    Wait(1s);
    Settle();
    EXPECT_EQ(bought, QStringList({"AddInk", "TournamentBoostExtraBonus"}));
    EXPECT_TRUE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraBonus"));
    EXPECT_TRUE(Button("ExtraBonus").ActivatedWithInk);
    EXPECT_FALSE(PopupIsOpen());
}

TEST_F(Boosters, AVideoWatchedToItsEndActivatesTheBoosterAndASkippedOneDoesNot)
{
    Open();
    Tap("ExtraTime");
    // No video is loaded yet, so the popup opens with its watch button off.
    EXPECT_TRUE(Sees("RECHARGING"));
    EXPECT_FALSE(Find<Engine::Button>("BoosterWatch")->IsInteractable());
    EXPECT_FALSE(Sees("ExtraTimeFlair"));
    LoadVideo();
    Step();
    EXPECT_TRUE(Sees(" FREE")) << "a video that loads while the popup is open is offered at once";
    EXPECT_TRUE(Find<Engine::Button>("BoosterWatch")->IsInteractable());

    Tap("BoosterWatch");
    ASSERT_TRUE(EventuallySees("SimulatedVideo"));
    // Must stay shorter than the video, or closing it would count as having watched it.
    Wait(1s);
    Tap("CloseAd");
    Step();
    EXPECT_TRUE(PopupIsOpen()) << "a skipped video earns nothing";
    EXPECT_FALSE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraTime"));

    LoadVideo();
    Tap("BoosterWatch");
    ASSERT_TRUE(EventuallySees("SimulatedVideo"));
    // The extra second takes the clock past the video's end, so the close comes after the reward
    // is earned.
    Wait(Desktop().ads.videoLength + 1s);
    Tap("CloseAd");
    Step();
    EXPECT_TRUE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraTime"));
    EXPECT_TRUE(Button("ExtraTime").ActivatedWithAds);
    EXPECT_FALSE(Button("ExtraTime").ActivatedWithInk);
    EXPECT_FALSE(PopupIsOpen());
    EXPECT_FALSE(IsTappable("ExtraTime"));
    EXPECT_TRUE(bought.isEmpty());
}

TEST_F(Boosters, AVideoThatCannotPlayClosesThePopupWithoutActivating)
{
    // Loaded before the scene opens, so the button shows its flair from the start. Without a ready
    // video, as in the test above, it shows none.
    LoadVideo();
    Open();
    EXPECT_TRUE(Sees("ExtraTimeFlair"));
    Tap("ExtraTime");
    // Set after loading, so the video is still offered and fails when it is to be shown.
    Desktop().ads.fails = true;
    Tap("BoosterWatch");
    Step();
    EXPECT_FALSE(PopupIsOpen());
    EXPECT_FALSE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraTime"));
    EXPECT_TRUE(IsTappable("ExtraTime"));
}

TEST_F(Boosters, APurchaseActivatesTheBoosterThatOrderedItAfterThePopupHasMovedOn)
{
    Open();
    // Keeps the first booster's order unanswered while the popup moves to the other one.
    server.HoldAnswers();
    Tap("ExtraTime");
    Tap("BoosterPay");
    Tap("ExtraBonus"); // beside the popup: it closes
    EXPECT_FALSE(PopupIsOpen());
    // The tap before this one closed the popup, so a second one is needed to open it for
    // ExtraBonus.
    Tap("ExtraBonus");
    ASSERT_TRUE(PopupIsOpen());
    EXPECT_EQ(Popup().boosterButton(), &Button("ExtraBonus"));

    // The answer arrives while the popup serves ExtraBonus, so the activation has to follow the
    // button that placed the order and not the popup's current one.
    server.ReleaseAnswers();
    Settle();
    EXPECT_TRUE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraTime"));
    EXPECT_FALSE(FilePersistantManager::IsBoosterActivated("TournamentBoostExtraBonus"));
    EXPECT_TRUE(Button("ExtraTime").ActivatedWithInk);
    EXPECT_FALSE(Button("ExtraBonus").ActivatedWithInk);
    EXPECT_FALSE(IsTappable("ExtraTime"));
    EXPECT_TRUE(PopupIsOpen()) << "the other booster's popup stays";
}

/// The booster screens' parts, without a server.
using BoosterScreens = SceneTest;

TEST_F(BoosterScreens, TheTutorialTurnsItsPagesAndClosesOnTheLast)
{
    LoadScene(R"(Item {
        anchors.fill: parent
        VorlexNavigationManager { rootViewController: root.viewController }
        AppScreen { id: root; objectName: "Root" }
        BoostersTutorial {
            objectName: "Tutorial"
            Label { objectName: "Page1"; text: "One" }
            Label { objectName: "Page2"; text: "Two" }
            Label { objectName: "Page3"; text: "Three" }
        }
    })",
              {"Vorlex.Core", "Vorlex.Ui", "Vorlex.Shop"});
    Framewell::LocalizationManager::SetUpLocalizer();
    Wait(0.5s);
    BoostersTutorialPopup::Open();
    Wait(0.5s);
    for (const char* page : {"One", "Two"}) {
        EXPECT_TRUE(Sees(page));
        // Adds up the pages in sight, so two shown at once would fail as well as none.
        EXPECT_EQ(Sees("One") + Sees("Two") + Sees("Three"), 1);
        // QString makes this compare the text; two plain char pointers would compare addresses.
        EXPECT_TRUE(Sees(page == QString("One") ? "Next 1/3" : "Next 2/3"));
        Tap("BoostersTutorialNext");
    }
    EXPECT_TRUE(Sees("Three") && Sees("Got it"));
    Tap("BoostersTutorialNext");
    Wait(0.5s);
    EXPECT_FALSE(Sees("Tutorial"));
}

TEST_F(BoosterScreens, ThePopupMovesAsideOnTheTeamGameSummaryUntilItsLastRound)
{
    // The inline component puts a booster and a popup on each screen and names them after it, as
    // in TournamentBooster and SummaryPopup, so the test can address each screen's own pair.
    LoadScene(R"(Item {
        anchors.fill: parent
        VorlexNavigationManager { rootViewController: tournament.viewController }
        component Boosters: Item {
            anchors.fill: parent
            BoosterButton { objectName: parent.objectName + "Booster"; boosterName: "TournamentBoostExtraTime"; popup: popup.controller }
            BoosterPopup { id: popup; objectName: parent.objectName + "Popup" }
        }
        AppScreen { id: tournament; objectName: "TournamentOverviewView"; Boosters { objectName: "Tournament" } }
        AppScreen { id: summary; objectName: "TeamGameSummaryView"; Boosters { objectName: "Summary" } }
    })",
              {"Vorlex.Core", "Vorlex.Ui", "Vorlex.Shop"});
    Wait(0.5s);
    // Opens the popup, reads where its last child stands and dismisses it again, so the next call
    // finds the popup closed.
    const auto popupX = [this](const QString& screen) {
        Tap(screen + "Booster");
        const qreal x = Find<ActivateBoosterPopup>(screen + "Popup")->Item()->childItems().last()->x();
        Find<ActivateBoosterPopup>(screen + "Popup")->Dismiss();
        return x;
    };
    EXPECT_EQ(popupX("Tournament"), 0);

    Framewell::NavigationManager::Instance()->Push(Find<Framewell::VorlexViewController>("TeamGameSummaryView"));
    Wait(0.5s);
    // Rounds count from 0. In rounds 0 and 1 the popup stands 60 aside, and in round 2, the last,
    // it is back at 0.
    for (const auto& [round, x] : {std::pair{0, 60}, {1, 60}, {2, 0}}) {
        const auto game = std::make_shared<Vantorra::TeamGame>();
        game->round = round;
        // Held before the booster is tapped, so the popup opens with this round in place.
        Vantorra::HeldTeam::Get().HoldGame(game);
        EXPECT_EQ(popupX("Summary"), x) << "in round " << round;
    }
}

} // namespace
} // namespace Vorlex
