/*
 * Tests the small displays beside a round: word count, speedometer, equalizer and the opponent's
 * ghost score. Some tests play a real round with two chosen widgets. Others drive one widget tick
 * by tick, setting the record's word count before each tick, which makes time exact: 30 ticks are
 * a second. The last goes through the settings, where owned widgets are put into two slots.
 */
#include "connector/environment/FilePersistantManager.h"
#include "game/widgets/FunkySpeedometerWidgetController.h"
#include "game/widgets/PeepingtomWidgetController.h"
#include "game/widgets/SpeedometerWidgetController.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/games/GameHelper.h"
#include "platform/engine/controls/Toggle.h"
#include "tests/game/RoundTest.h"

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using TessaroConnector::FilePersistantManager;
using Vantorra::GameFeature;

class WidgetsTest : public Testing::RoundTest {
protected:
    WidgetsTest()
    {
        Launch();
        LaunchAsNewPlayer();
    }

    // A game in which the local player is player 1 and `theirs` are the opponent's moves in the
    // first round. Moves and times are stored encoded, and UpdateRounds() has to come after them
    // to take them in. With no moves given, the opponent has nothing to show.
    static std::shared_ptr<Vantorra::Game> MyGame(const std::vector<Vantorra::GameRoundMove>& theirs)
    {
        const auto game = ServerGame();
        game->player1User = Vantorra::VorlexUser::WithId(Vantorra::UserMethods::Player()->userId);
        game->rounds[0]->player2Moves = Vantorra::GameHelper::EncodeMoves(theirs);
        game->rounds[0]->player2MoveTimes = Vantorra::GameHelper::EncodeMoveTimes(theirs);
        game->UpdateRounds();
        return game;
    }

    // Fills both slots by name, each with a widget the player owns. Call it before StartRound(),
    // as the round shows what the slots hold.
    void Choose(GameFeature first, GameFeature second)
    {
        Own(first);
        Own(second);
        FilePersistantManager::SetWidgetSlot1(Vantorra::ToString(first));
        FilePersistantManager::SetWidgetSlot2(Vantorra::ToString(second));
    }

    /// Runs the widget's ticks from its activation on, with the player's right words as `wordsAt` gives them.
    template <class Widget>
    Widget& Run(const QString& name, int ticks, const std::function<int(int tick)>& wordsAt)
    {
        auto& widget = *Find<Widget>(name);
        // Switching the item off and on makes this a fresh activation, even if the widget ran
        // before. With 0 ticks that is all that happens.
        Engine::SetActive(widget.Item(), false);
        Engine::SetActive(widget.Item(), true);
        for (int tick = 1; tick <= ticks; ++tick) {
            Record().numberOfRightWords = wordsAt(tick);
            widget.Tick();
        }
        return widget;
    }
};

TEST_F(WidgetsTest, TheTwoChosenWidgetsFollowTheRound)
{
    Choose(GameFeature::WidgetWordCount, GameFeature::WidgetGhostScore);
    StartRound(GameMode::NormalGame, MyGame({{.Sequence = kCase, .TimeOffset = 1500}}));

    EXPECT_TRUE(Sees("WordCountWidget") && Sees("GhostScoreWidget"));
    EXPECT_FALSE(Sees("SpeedometerWidget") || Sees("EqualizerWidget"));
    TraceTiles(kWord);
    // The same word again does not count, so WORD, WORD and RED make 2.
    TraceTiles(kWord);
    TraceTiles(kRed);
    Wait(2s);
    EXPECT_EQ(TextOf("WordCountWidgetText"), "2");
    // The opponent's move lies 1.5 s into the round, so it has been reached by now.
    EXPECT_EQ(Find<PeepingtomWidgetController>("GhostScoreWidget")->OpponentScore(), 14);
    Screenshot("round-widgets");
    // Leaves the first round, so that the new choice is tried in a new one.
    Framewell::NavigationManager::Instance()->Pop();
    Wait(1s);

    Choose(GameFeature::WidgetSpeedometer1, GameFeature::WidgetEqualizerSpeedometer);
    StartRound(GameMode::PracticeMode);
    EXPECT_TRUE(Sees("SpeedometerWidget") && Sees("EqualizerWidget"));
    EXPECT_FALSE(Sees("WordCountWidget") || Sees("GhostScoreWidget"));
    for (int i = 0; i < 6; ++i) {
        TraceWords(1);
        Wait(1.5s);
    }
    Screenshot("round-widgets-pace");
}

TEST_F(WidgetsTest, TheSpeedometerReadsTheLastTenSecondsAndKeepsItsMaximum)
{
    // All five words arrive on the last tick: 5 / 300 * 3600 = 60.
    const auto fiveAtTenSeconds = [](int tick) { return tick == 300 ? 5 : 0; };
    auto& speedometer = Run<SpeedometerWidgetController>("SpeedometerWidget", 300, fiveAtTenSeconds);
    EXPECT_EQ(TextOf("SpeedometerWidgetText"), "60");
    EXPECT_EQ(speedometer.currentMaximum, 120);
    Wait(1s);
    EXPECT_DOUBLE_EQ(Find<Engine::Bar>("SpeedNeedle")->FillAmount(), 1);

    // From 200 s on, nothing changes.
    Run<SpeedometerWidgetController>("SpeedometerWidget", 6100, [](int tick) { return tick / 30; });
    // The reading of tick 5999 must stand through tick 6100: 5999 / 30 gives 199 words, and 199 /
    // 5999 * 3600 = 119.4 is cut to 119.
    EXPECT_EQ(TextOf("SpeedometerWidgetText"), QString::number(int(5999 / 30 / 5999.0f * 3600)));
    EXPECT_EQ(speedometer.currentMaximum, 200);

    Engine::SetActive(speedometer.Item(), false);
    Engine::SetActive(speedometer.Item(), true);
    // A new activation clears the text and the needle at once, but the maximum reached before
    // stays.
    EXPECT_EQ(TextOf("SpeedometerWidgetText"), "0");
    EXPECT_EQ(Find<Engine::Bar>("SpeedNeedle")->FillAmount(), 0);
    EXPECT_EQ(speedometer.currentMaximum, 200);
}

TEST_F(WidgetsTest, TheEqualizerLightsABarForEveryTwentyOfSpeed)
{
    // Words in the ten seconds before tick 300, and the bars that stay lit.
    for (const auto& [words, lit] : {std::pair{0, 0}, {1, 1}, {4, 4}, {10, 10}, {50, 10}}) {
        auto& equalizer = Run<FunkySpeedometerWidgetController>("EqualizerWidget", 300,
                                                                [&](int tick) { return tick == 300 ? words : 0; });
        // A word in the window is worth 24, up to a cap of 200. Four words make 96, which fills
        // four bars of 20 and leaves the fifth short of full; ten would make 240 and are held at
        // 200, all ten bars.
        EXPECT_EQ(equalizer.Speed(), std::min(200, words * 24)) << words;
        for (int bar = 0; bar < FunkySpeedometerWidgetController::kBars; ++bar)
            EXPECT_EQ(equalizer.Level(bar) == 1, bar < lit) << words << " words, bar " << bar;
    }
}

// Five words in the first seconds of a round taken up at 20 s make no pace over its last ten seconds.
TEST_F(WidgetsTest, ARoundTakenUpAgainGoesOnWithThePaceThatItHad)
{
    auto& equalizer = Run<FunkySpeedometerWidgetController>("EqualizerWidget", 0, [](int) { return 0; });
    // The moves carry the times, 1 s into the round, and the count must agree with them.
    Record().listMoves.assign(5, {.Sequence = kWord, .TimeOffset = 1000});
    Record().numberOfRightWords = 5;
    // 600 ticks are 20 s. Were the five old words taken as new ones, the speed would be 5 * 24 =
    // 120.
    equalizer.Resume(600);
    for (int tick = 0; tick < 10; ++tick)
        equalizer.Tick();
    EXPECT_EQ(equalizer.Speed(), 0);
}

TEST_F(WidgetsTest, TheGhostScoreDimsWithoutAnOpponentRoundAndLosesATie)
{
    StartRound(GameMode::NormalGame, MyGame({}));
    auto& ghost = Run<PeepingtomWidgetController>("GhostScoreWidget", 1, [](int) { return 0; });
    // With no move of the opponent to count, the number is hidden and the widget drawn at half
    // strength.
    EXPECT_FALSE(Find("GhostScoreWidgetText")->isVisible());
    EXPECT_EQ(Find("GhostScoreWidget")->opacity(), 0.5);

    // One tick is 33.3 ms, so after it the move at 33 counts and the one at 34 does not.
    const std::vector<Vantorra::GameRoundMove> theirs{{.Sequence = kWord, .TimeOffset = 33},
                                                      {.Sequence = kOr, .TimeOffset = 34}};
    Record().game = MyGame(theirs);
    // Equal to the opponent's score at that tick, and a tie takes the losing colour.
    Record().totalScore = 12;
    Run<PeepingtomWidgetController>("GhostScoreWidget", 1, [](int) { return 0; });
    EXPECT_EQ(ghost.OpponentScore(), 12);
    EXPECT_TRUE(Find("GhostScoreWidgetText")->isVisible());
    EXPECT_EQ(Find<Engine::Label>("GhostScoreWidgetText")->Color(), ghost.property("losingColor").value<QColor>());
}

TEST_F(WidgetsTest, TheSettingsOfferTheOwnedWidgetsAndATwoSlotsChoice)
{
    Tap("HeaderSettings");
    ASSERT_TRUE(Reaches("SettingsView"));
    EXPECT_FALSE(Sees("WidgetSettingsTitle"));
    // The hidden rows and their title give up their place.
    EXPECT_EQ(Find("WidgetSettingsTitle")->parentItem()->height(), 0);
    // The settings are left and opened again, so that they show the widgets bought in between.
    PressBack();
    ASSERT_TRUE(Reaches("MainView"));

    for (const GameFeature feature :
         {GameFeature::WidgetWordCount, GameFeature::WidgetSpeedometer1, GameFeature::WidgetGhostScore})
        Own(feature);
    Tap("HeaderSettings");
    ASSERT_TRUE(Reaches("SettingsView"));
    EXPECT_TRUE(Sees("WidgetSettingsTitle"));
    EXPECT_FALSE(Find("WidgetEqualizerSpeedometerRow")->isVisible());
    EXPECT_EQ(Find("WidgetGhostScoreRow")->parentItem()->implicitHeight(), 140);
    // Brings the rows into reach of the taps; the wait lets the list come to rest.
    for (int turn = 0; turn < 2; ++turn)
        TurnWheel({0, 0}, -2);
    Wait(0.5s);

    // Three widgets for two slots: the first two fill them, then the third takes slot 2 from the
    // speedometer, whose switch goes off.
    for (const QString feature : {"WidgetWordCount", "WidgetSpeedometer1", "WidgetGhostScore"})
        Tap(feature + "Switch");
    Screenshot("settings-widgets");
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "WidgetWordCount");
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot2(), "WidgetGhostScore");
    EXPECT_FALSE(Find<Engine::Toggle>("WidgetSpeedometer1Switch")->IsOn());

    // A tap on the row works like one on its switch. It empties slot 1, and the next choice goes
    // into that gap.
    Tap("WidgetWordCountRow");
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "");
    Tap("WidgetSpeedometer1Switch");
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "WidgetSpeedometer1");
}

} // namespace
} // namespace Vorlex
