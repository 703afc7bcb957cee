/*
 * Checks how achievements are worded, how progress and cell sizes are worked out, and how the
 * details screen presents a set of levels. The calculations run as plain tests without the app,
 * while the screen is opened directly through its controller after a player has been launched.
 * Both kinds take their data from one helper that builds levels from pairs of number and
 * completion.
 */
#include "framework/paging/ScrollViewSnapper.h"
#include "social/achievements/AchievementDetailsController.h"
#include "social/achievements/AchievementTexts.h"
#include "social/achievements/AchievementsCellController.h"
#include "social/profile/rewards/RewardsContentContoller.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::Achievement;
using Vantorra::AchievementLevels;
using Vantorra::GameAchievement;

// Each pair gives a level's number and whether it is completed. A level needs ten steps per
// number; a completed one has them all, an open one has 7. So {2, false} becomes 7 of 20 steps.
AchievementLevels Levels(GameAchievement kind, const std::vector<std::pair<int, bool>>& levels)
{
    AchievementLevels list;
    for (const auto& [number, completed] : levels) {
        auto level = std::make_shared<Achievement>();
        level->achievement = kind;
        level->level = number;
        level->steps = 10 * number;
        level->userAchievement.completed = completed;
        level->userAchievement.stepsComplete = completed ? level->steps : 7;
        list.push_back(level);
    }
    return list;
}

TEST(AchievementTexts, WritesLevelsOneToFiveAsRomanNumeralsAndRejectsOthers)
{
    // Zero is accepted and gives an empty text; only numbers below 0 or above 5 throw.
    const std::vector<std::pair<int, QString>> numerals{{0, ""}, {1, "I"}, {2, "II"}, {3, "III"}, {4, "IV"}, {5, "V"}};
    for (const auto& [number, numeral] : numerals)
        EXPECT_EQ(AchievementTexts::ToRoman(number), numeral);
    EXPECT_THROW((void)AchievementTexts::ToRoman(6), std::out_of_range);
    EXPECT_THROW((void)AchievementTexts::ToRoman(-1), std::out_of_range);
}

TEST(AchievementTexts, FillsTheDescriptionForTheLevelByKind)
{
    Vantorra::AchievementInfo info;
    info.description = "{0}|{1}";
    const auto text = [&](GameAchievement kind, int level) {
        auto entry = Levels(kind, {{level, false}}).front();
        // The value 77 marks the level's own steps: where it shows up in the text, the number was
        // read from the entry, and elsewhere it comes from the kind and level.
        entry->steps = 77;
        return AchievementTexts::LevelText(info, kind, *entry);
    };
    EXPECT_EQ(text(GameAchievement::SPEEDSTER, 2), "45|45");
    // Large numbers are grouped by thousands, and a placeholder without a value stays in the text
    // as it is.
    EXPECT_EQ(text(GameAchievement::DABOMB, 3), "3,000|{1}");
    EXPECT_EQ(text(GameAchievement::NOLIMIT, 2), "40|{1}");
    EXPECT_EQ(text(GameAchievement::ONFIRE, 4), "20|{1}");
    EXPECT_EQ(text(GameAchievement::HOOKED, 1), "77|{1}");
}

TEST(AchievementRow, ShowsTheProgressOfTheLevelRoundedDown)
{
    const auto levels = Levels(GameAchievement::HOOKED, {{1, true}, {2, false}});
    EXPECT_EQ(AchievementsCellController::Progress(*levels[0]), 100);
    // 7 of 20 steps make 35 percent.
    EXPECT_EQ(AchievementsCellController::Progress(*levels[1]), 35);
    // A level without steps must give 0 and not divide by zero. The list is const, but the levels
    // its pointers lead to can be changed.
    levels[1]->steps = 0;
    EXPECT_EQ(AchievementsCellController::Progress(*levels[1]), 0);
}

TEST(RewardsTab, SizesTheCellsOfAPageByItsHeightAndTheRoomBesideThemUpTo200)
{
    // Four columns with three gaps of 12 would have room for (1000 - 36) / 4 = 241 each, so here
    // the height or the limit of 200 decides.
    EXPECT_EQ(RewardsContentContoller::CellSize(600, 1000, 12), 120);
    EXPECT_EQ(RewardsContentContoller::CellSize(1000, 1000, 12), 200);
    // A tablet's page is high, but its four columns stay within the cards above it.
    EXPECT_EQ(RewardsContentContoller::CellSize(900, 592, 12), 139);
}

class AchievementDetails : public Journey {
protected:
    // Needs a launched player. The pause after the screen is reached lets its pages settle before
    // they are read.
    void Show(const AchievementLevels& levels)
    {
        AchievementDetailsController::Open(levels, {}, Engine::Seconds(0));
        ASSERT_TRUE(Reaches(kAchievementDetails));
        Wait(0.5s);
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }
};

TEST_F(AchievementDetails, OpensOnTheNewestUnlockedLevelAndShowsNoPageOfAnEarlierShowing)
{
    LaunchAsNewPlayer("anna");
    Show(Levels(GameAchievement::HOOKED, {{1, true}, {2, true}, {3, true}, {4, false}}));
    EXPECT_TRUE(Sees("3 levels unlocked"));
    EXPECT_TRUE(Sees("HOOKED III"));
    // Find meets the title of the first page, although the third is on show; the snap index,
    // counted from 0, tells which page is open.
    EXPECT_EQ(TextOf("AchievementTitle"), "HOOKED I");
    EXPECT_EQ(Find("AchievementPages")->property("snapper").value<Framewell::ScrollViewSnapper*>()->CurrentSnapIndex(),
              2);
    Screenshot("achievement-details-levels");

    Tap("AchievementClose");
    ASSERT_TRUE(Reaches("MainView"));
    // A single level after a showing of several: a second page found now would be left over from
    // before.
    Show(Levels(GameAchievement::NOTNOW, {{1, true}}));
    EXPECT_TRUE(Sees("Achievement unlocked!"));
    EXPECT_EQ(TextOf("AchievementTitle"), "NOT NOW");
    EXPECT_FALSE(Sees("Page_1"));
}

TEST_F(AchievementDetails, ALevelAboveFiveShowsTheTitleWithoutANumeral)
{
    LaunchAsNewPlayer("anna");
    // ToRoman throws for 6 and 7, so the screen has to leave the numeral out for such levels.
    Show(Levels(GameAchievement::DABOMB, {{6, true}, {7, true}}));
    EXPECT_EQ(TextOf("AchievementTitle"), "BIG BANG");
    EXPECT_TRUE(Sees("2 levels unlocked"));
}

TEST_F(AchievementDetails, WithNoLevelUnlockedBothSharesTakeTheFirstLevel)
{
    LaunchAsNewPlayer("anna");
    Show(Levels(GameAchievement::HOOKED, {{1, false}, {2, false}, {3, false}}));
    // With nothing unlocked there is no newest level to name, so the text falls back to the first.
    Tap("Post");
    EXPECT_TRUE(EventuallySees("I unlocked HOOKED I in Vorlex!"));
    Tap("Cancel");
    Wait(0.5s);
    Tap("Share");
    Wait(2s);
    // For this button the test checks only that the details screen is still on top afterwards.
    EXPECT_EQ(TopScreen(), kAchievementDetails);
}

} // namespace
} // namespace Vorlex
