/*
 * Walks a new player from the settings screen into the help center, down to an article and back
 * out with the back key. The content comes from real downloads, so the test polls for texts in
 * real time instead of counting frames.
 */
#include "helpcenter/VorlexQorCenter.h"
#include "helpcenter/content/RequestManager.h"
#include "helpcenter/entry/QorCenter.h"
#include "tests/helpcenter/HelpCenterTest.h"
#include "tests/journeys/Journey.h"

#include <QThread>

namespace Testing {
namespace {

using namespace QorCenterTool;

class HelpCenterJourney : public Journey {
protected:
    /// Downloads are real, so this waits in real time.
    bool UntilSees(const QString& text)
    {
        // A steady clock, so a change of the system time can't shorten or stretch the five
        // seconds.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            Step();
            if (Sees(text))
                return true;
            QThread::msleep(2);
        }
        return false;
    }
};

TEST_F(HelpCenterJourney, ThePlayerReadsTheGamesHelpAndTheBackKeyStaysInTheHelpCenter)
{
    LaunchAsNewPlayer();
    Tap("HeaderSettings");
    ASSERT_TRUE(Reaches("SettingsView"));
    // Scrolls only until the entry is seen, and at most 20 times, so a missing entry can't loop
    // forever.
    for (int turn = 0; turn < 20 && !Sees("Help center"); ++turn)
        TurnWheel({0, 0}, -2);
    TurnWheel({0, 0}, -2);
    Wait(0.5s);
    Tap("HelpCenter");
    Step();
    ASSERT_TRUE(QorCenter::IsOpen());
    ASSERT_TRUE(UntilSees("Progress and the shop"));
    EXPECT_TRUE(Sees("Games and opponents"));
    EXPECT_EQ(HelpCenterTest::CurrentTexts().value(0), "Help center") << "the game's own, in the player's language";
    Screenshot("help-live-categories");

    Tap("Playing a round");
    ASSERT_TRUE(UntilSees("Points"));
    Tap("Points");
    ASSERT_TRUE(UntilSees("How are words scored?"));
    Tap("How are words scored?");
    Step();
    Screenshot("help-live-article");

    // Three presses close the help center, and settings must still be on top: none of them may
    // also act on the game's screen beneath.
    for (int back = 0; back < 3; ++back) {
        PressBack();
        Step();
    }
    EXPECT_FALSE(QorCenter::IsOpen());
    EXPECT_EQ(TopScreen(), "SettingsView");
}

} // namespace
} // namespace Testing
