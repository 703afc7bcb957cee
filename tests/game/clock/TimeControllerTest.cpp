/*
 * Runs the countdown in a small scene of its own, a label with a clock and a sound player, without
 * a round. The handlers of SetUp() count ticks and time-outs, and the tests move time on and
 * compare those counts, the label's text and the names of the sounds.
 */
#include "game/clock/TimeController.h"

#include "game/sound/SoundPlayer.h"
#include "platform/engine/Application.h"
#include "tests/game/RoundTest.h"

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using Engine::Seconds;

class TimeControllerTest : public Testing::SceneTest {
protected:
    void SetUp() override
    {
        QQuickItem* root =
            LoadScene("LabelBase { id: label; SoundPlayer {} TimeController { timerText: label } }", {"Vorlex.Game"});
        label = Engine::GetComponent<Engine::Label>(root);
        clock = Engine::GetComponent<TimeController>(root);
        clock->OnTick.Subscribe(clock, [this] { ++ticks; });
        clock->TimeIsOut.Subscribe(clock, [this] { ++timeOuts; });
    }

    Testing::HeardSounds sounds;
    Engine::Label* label = nullptr;
    TimeController* clock = nullptr;
    int ticks = 0;
    int timeOuts = 0;
};

TEST_F(TimeControllerTest, ShowsWholeMinutesAndSeconds)
{
    // Fractions are cut off, 61.3 to 1:01, but a value a hair below a full second counts as that
    // second, so 59.9996 is 1:00 and not 0:59.
    for (const auto& [time, text] : {std::pair{120.0, "2:00"}, {61.3, "1:01"}, {9.9, "0:09"}, {59.9996, "1:00"}}) {
        clock->SetTimerStartValue(Seconds(time));
        EXPECT_EQ(label->Text(), text);
    }
}

TEST_F(TimeControllerTest, TicksFollowRealTimeAndEndOnceAtHalfASecond)
{
    clock->StartCountDownTimer(10s);
    // Thirty ticks a second: 0.11 s holds 3.3 ticks, so 3 are raised and the rest is carried over.
    // At 0.135 s that makes 4.05, hence the fourth.
    Step(0.11s);
    EXPECT_EQ(ticks, 3);
    Step(0.025s);
    EXPECT_EQ(ticks, 4);

    // Time in the background counts.
    Engine::Application::OnFocusChanged().Raise(false);
    Engine::Application::OnFocusChanged().Raise(true);
    // Now 9.485 s have passed, just short of the end at 9.5 s, by which 285 ticks fit.
    Step(9.35s);
    EXPECT_EQ(timeOuts, 0);
    Wait(1s);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(ticks, 285);
    EXPECT_EQ(label->Text(), "0:00");
}

TEST_F(TimeControllerTest, OnlyTheLastSixteenSecondsSound)
{
    clock->StartCountDownTimer(20s);
    clock->PlaySound();
    // Leaves 16.1 s on the clock, just before the sounding part begins.
    Wait(3.9s);
    EXPECT_EQ(sounds.Take(), "");
    Wait(2.5s);
    EXPECT_THAT(sounds.Take().toStdString(), testing::EndsWith("tick1 tick2 tick1 tick2"));
    // In all 19.6 s have passed and 0.4 s are left, so the countdown has ended; what sounded until
    // then is taken away before the silence is checked.
    Wait(13.2s);
    (void)sounds.Take();
    Wait(3s);
    EXPECT_EQ(sounds.Take(), "");
}

} // namespace
} // namespace Vorlex
