/*
 * Checks the level number and the fill that a progress bar derives from the player's stored level
 * and experience plus a round's gain. The fixture hands the bar a bare label and slider through
 * its properties, so the results are read from them without a scene.
 */
#include "home/levelup/LevelProgressBar.h"

#include "game/record/GameResultData.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::UserMethods;

class LevelBar : public LoggedInTest {
protected:
    LevelBar()
    {
        bar.setProperty("levelText", QVariant::fromValue(&levelText));
        bar.setProperty("xpSlider", QVariant::fromValue(&slider));
    }

    // Declared before the bar that holds pointers to them, so they are destroyed after it.
    Engine::Label levelText;
    Engine::Bar slider;
    LevelProgressBar bar;
};

// The levels end at 100, 250 and 450 points; the third is the last.
TEST_F(LevelBar, ShowsTheLevelThatTheRoundsExperienceReachesAndStaysFullOnTheLast)
{
    struct Case {
        int level;
        int experience;
        float xpGained;
        int shownLevel;
        double fill;
    };
    // Level 2 spans 100 to 250: 200 + 50 lands on its end and shows it full, while 200 + 60 = 260
    // is 10 points into the 200 of level 3.
    for (const Case& each : {
             Case{1, 40, 0, 1, 0.4},
             Case{2, 200, 50, 2, 1.0},
             Case{2, 200, 60, 3, 10.0 / 200},
             Case{3, 450, 0, 3, 1.0},
             Case{3, 450, 1, 3, 1.0},
             Case{3, 100'000, 500, 3, 1.0},
         }) {
        UserMethods::Player()->userProgress = {.userExperience = each.experience, .userExperienceLevel = each.level};
        bar.UpdateProgressBar(each.xpGained);
        EXPECT_EQ(levelText.Text(), QString::number(each.shownLevel))
            << "level " << each.level << ", " << each.experience << " + " << each.xpGained;
        EXPECT_DOUBLE_EQ(slider.FillAmount(), each.fill)
            << "level " << each.level << ", " << each.experience << " + " << each.xpGained;
    }
}

} // namespace
} // namespace Vorlex
