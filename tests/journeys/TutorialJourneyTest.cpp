/*
 * Walks a simulated player through the how-to-play pages and the guided round, checking both the
 * screens and what is left in storage. PlayTheTutorial carries the round from the welcome popup to
 * the statistics, and GoesBackHome then checks that nothing is stacked behind home. The tests
 * differ in how they get to the pages: straight after registering, or through
 * TutorialController::Open from home. Order matters throughout, since a tap or a trace acts on the
 * screen in view, so a wait for that screen or popup comes first.
 */
#include "connector/environment/FilePersistantManager.h"
#include "framework/navigation/NavigationManager.h"
#include "game/howtoplay/TutorialController.h"
#include "game/record/GameResultData.h"
#include "game/rules/Board.h"
#include "game/tutorial/TutorialViewController.h"
#include "gameserver/api/games/GameMethods.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/native/Preferences.h"
#include "tests/journeys/Journey.h"

namespace Testing {
namespace {

using namespace Vorlex;
using TessaroConnector::FilePersistantManager;

class TutorialJourney : public Journey {
protected:
    /// From the welcome popup through both given words and a minute of free play to the round's statistics.
    void PlayTheTutorial(const QString& shots)
    {
        // A failed ASSERT returns from this helper alone, not from the test that called it, which
        // is also why the helper must return void.
        ASSERT_TRUE(Reaches("TutorialIntroView"));
        Wait(0.3s);
        Screenshot(shots + "-intro");
        Tap("TutorialIntroPlay");
        ASSERT_TRUE(Reaches("TutorialGameView"));
        const TutorialViewController& tutorial = TutorialViewController::Get();
        // The board follows the language in force at this moment, so the same steps trace the
        // English words in one test and the Russian ones in another. Set the language before
        // calling.
        const TutorialBoard& board = TutorialBoards::ForLanguage(FilePersistantManager::GetCurrentLanguage());

        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        Wait(1s);
        Screenshot(shots + "-first-word");
        // The popup comes before the cursor, so the cursor's appearance is the sign that the word
        // may be traced.
        ASSERT_TRUE(Eventually([this] { return Find("TutorialCursor")->isVisible(); }));
        Wait(0.7s);
        Screenshot(shots + "-cursor");
        TraceTiles(board.firstWordIDs);
        // Checked without polling: the state has to have moved on by the time the trace returns.
        ASSERT_EQ(tutorial.State(), TutorialViewController::TutorialState::SecondWord);

        ASSERT_TRUE(Eventually([this] { return Find("TutorialCursor")->isVisible(); }));
        TraceTiles(board.secondWordIDs);
        ASSERT_EQ(tutorial.State(), TutorialViewController::TutorialState::FreePlay);
        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        Wait(1s);
        Screenshot(shots + "-free-play-popup");
        TouchDown({320, 300});
        TouchUp();
        Wait(0.1s);

        TraceWords(4);
        Screenshot(shots + "-free-play");
        // The two given words count along with the free ones: 2 + 4 = 6. A change to the number
        // passed to TraceWords has to change this sum too.
        EXPECT_EQ(Vorlex::GameResultData::Instance()->numberOfRightWords, 6);
        WaitForTimeOut();
        ASSERT_TRUE(Reaches("GameOverView"));
        Tap("Tap to continue");
        // The level-up screen may or may not come between the result and the statistics. When it
        // doesn't, this wait runs its full three seconds and the walk goes on.
        if (Eventually([] { return TopScreen() == "LevelUpView"; }, 3s))
            Tap("Continue");
        ASSERT_TRUE(Reaches("StatsView"));
        EXPECT_TRUE(FilePersistantManager::IsTutorialPlayed());
        // The round is finished without leaving a game under id 0 in the cache, while its best
        // word does enter the player's stored record.
        EXPECT_FALSE(Vantorra::GameMethods::GetGameFromCache(0));
        EXPECT_EQ(Platform::Preferences::Get().GetFloat("game.record.wordScore"),
                  Vorlex::GameResultData::Instance()->GetPointsForHighestFoundWord());
    }

    /// Back from the screen in view leads home, with nothing behind it.
    void GoesBackHome()
    {
        PressBack();
        ASSERT_TRUE(Reaches("MainView"));
        // A size of one means that home is the sole view controller on the stack, so nothing is
        // left for a further back key to return to.
        EXPECT_EQ(Framewell::NavigationManager::Instance()->ViewControllerStack().size(), 1U);
    }
};

TEST_F(TutorialJourney, ANewPlayerFindsTheGuidedRoundInTheHowToPlayPagesAndGoesHomeFromItsResults)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    RegisterByTapping("tina");
    ASSERT_TRUE(Reaches("TutorialView"));
    Tap("TutorialPlayRound");
    PlayTheTutorial("tutorial-en");
    // Not back to the pages of the first time, which have no way back.
    GoesBackHome();
}

TEST_F(TutorialJourney, NewGameAfterASkippedTutorialGoesBackHome)
{
    // Profile and locale are set before the run is restarted, so that the app launched afterwards
    // comes up as a tablet in Turkish.
    deviceSettings.profile = Platform::DeviceProfile::Tablet();
    deviceSettings.profile.locale = "tr_TR";
    RestartRun();
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    RegisterByTapping("tuba");

    // Skipped in the welcome popup, from the pages of the first time; then in the round, from pages opened at home.
    for (const bool inTheRound : {false, true}) {
        SCOPED_TRACE(inTheRound ? "skipped in the round" : "skipped in the welcome popup");
        // In the first pass the pages are already in view after registering. The second starts
        // from home, where GoesBackHome left the first, and has to open them itself.
        if (inTheRound)
            TutorialController::Open(false, false);
        ASSERT_TRUE(Reaches("TutorialView"));
        Tap("TutorialPlayRound");
        ASSERT_TRUE(Reaches("TutorialIntroView"));
        Wait(0.3s);
        if (inTheRound) {
            Tap("TutorialIntroPlay");
            ASSERT_TRUE(Reaches("TutorialGameView"));
            Wait(1s);
            Tap("SkipTutorial");
        } else {
            Tap("TutorialIntroSkip");
        }
        // Both ways of skipping end on the new game screen and mark the tutorial as played.
        ASSERT_TRUE(Reaches("NewGameView"));
        EXPECT_TRUE(FilePersistantManager::IsTutorialPlayed());
        GoesBackHome();
    }
}

TEST_F(TutorialJourney, TheRussianTutorialCanBeFinishedAfterARestart)
{
    LaunchAsNewPlayer();
    // Chosen before the restart, so the app comes up with Russian as the stored language and
    // PlayTheTutorial looks up the Russian board.
    FilePersistantManager::SetLanguage(int(BoardConstants::Language::Russian));
    RestartApp();
    // As in a fresh process, before any round has set it.
    Board::language = BoardConstants::Language::English;
    ASSERT_TRUE(Reaches("MainView"));
    TutorialController::Open(false, false);
    ASSERT_TRUE(Reaches("TutorialView"));
    Tap("TutorialPlayRound");
    PlayTheTutorial("tutorial-ru");
    // The static was put to English after the restart, so finding Russian here shows that opening
    // or playing the tutorial set it.
    EXPECT_EQ(Board::language, BoardConstants::Language::Russian);
    GoesBackHome();
}

TEST_F(TutorialJourney, ThePagesLeadHomeAfterRegisteringAndBackToWhereTheyWereOpenedFrom)
{
    // One way of arriving at the pages. The first case alone may have firstTimeShown, because the
    // player registers once, ahead of the loop, and the later cases open the pages from home. The
    // length of titles is also the number of pages expected.
    struct Case {
        bool firstTimeShown;
        bool coinsInkView;
        std::vector<QString> titles; ///< By page.
    };
    const std::vector<QString> howToPlay{"Tutorial", "How to play", "How to play", "Match rules", "And remember..."};
    const std::vector<Case> cases{
        {true, false, howToPlay},
        {false, false, howToPlay},
        {false, true, std::vector<QString>(6, "Levels, coins and ink")},
    };
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    RegisterByTapping("tess");

    for (const Case& shown : cases) {
        SCOPED_TRACE(testing::Message() << "first time " << shown.firstTimeShown << ", coins " << shown.coinsInkView);
        if (!shown.firstTimeShown)
            TutorialController::Open(false, shown.coinsInkView);
        ASSERT_TRUE(Reaches("TutorialView"));
        Wait(0.5s);
        // Pages shown for the first time offer no way back, and the coins pages offer no round to
        // play.
        EXPECT_EQ(Sees("HeaderBack"), !shown.firstTimeShown);
        EXPECT_EQ(Sees("TutorialPlayRound"), !shown.coinsInkView);

        // Right after registering, the back key must not lead back to the registration.
        PressBack();
        Wait(0.5s);
        EXPECT_EQ(TopScreen() == "TutorialView", shown.firstTimeShown);
        // Back has just closed pages that were opened from home, so they're opened again for the
        // walk below. The first-time pages ignored the key and are still in view.
        if (!shown.firstTimeShown) {
            ASSERT_TRUE(Reaches("MainView"));
            TutorialController::Open(false, shown.coinsInkView);
            ASSERT_TRUE(Reaches("TutorialView"));
            Wait(0.5s);
        }

        for (std::size_t page = 0; page < shown.titles.size(); ++page) {
            EXPECT_EQ(Find<Engine::Label>("HeaderTitle")->Text(), shown.titles[page]) << "page " << page;
            // Close belongs to the last page: with five titles it's expected at page 4, where 4 +
            // 1 == 5, and not before.
            EXPECT_EQ(Sees("Close"), page + 1 == shown.titles.size()) << "page " << page;
            // The same button leaves the pages when tapped on the last one, which is why home is
            // expected right after the loop.
            Tap("TutorialNext");
            Wait(0.5s);
        }
        ASSERT_TRUE(Reaches("MainView"));
        EXPECT_EQ(Framewell::NavigationManager::Instance()->ViewControllerStack().size(), 1U)
            << "neither the registration nor the pages stay behind home";
    }
}

} // namespace
} // namespace Testing
