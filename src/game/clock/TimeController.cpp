/*
 * Takes the clock time passed since the last frame off a shared remaining time, and drives the
 * label, the fixed ticks and the end of the round from it. Starting and unpausing both take a new
 * reference time, so a stopped stretch is not counted. Coming back from a call stops the clock and
 * raises an event, after which the owner has to unpause it.
 */
#include "game/clock/TimeController.h"

#include "framework/core/Debug.h"
#include "framework/core/IncomingCallManager.h"
#include "game/sound/SoundPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/animation/Tweens.h"

#include <utility>

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;
using Framewell::Debug;
using Framewell::IncomingCallManager;

namespace {

// The round ends just below half a second, when the label, which drops fractions, already reads
// 0:00.
constexpr Seconds kTimeOut = 0.5s;
constexpr Seconds kLastSeconds = 16s;
constexpr qreal kPulseStrength = 0.3;
constexpr Seconds kPulseDuration = 0.25s;

PerRun<Seconds> s_timer;

bool IsInLastSeconds()
{
    return *s_timer > kTimeOut && *s_timer < kLastSeconds;
}

} // namespace

Seconds TimeController::GetTime()
{
    return *s_timer;
}

void TimeController::SetTimerStartValue(Seconds time)
{
    m_startTime = *s_timer = time;
    isTimeRunning = false;
    UpdateTimer();
}

void TimeController::StartCountDownTimer(Seconds time)
{
    m_startTime = *s_timer = time;
    // A remainder kept from an earlier round would bring the first tick too early.
    m_timeAccum = {};
    UnpauseTimer();
}

void TimeController::ContinueCountDownTimer(Seconds length, Seconds left)
{
    StartCountDownTimer(left);
    // Has to follow the start, which sets the start time to what is left. With a length of 120 s
    // and 45 s left, ticks then report from 75 s on, not from 0.
    m_startTime = length;
}

void TimeController::UnpauseTimer()
{
    m_prevTime = Clock::Time();
    isTimeRunning = true;
}

void TimeController::UpdateTimer()
{
    // Rounding to milliseconds first keeps a value a hair under 120 s at 2:00 instead of 1:59.
    // 75.4 s gives 1:15.
    const auto remaining = std::chrono::round<std::chrono::milliseconds>(*s_timer);
    m_timerText->SetText(QString::asprintf("%d:%02d", int(remaining / 1min), int(remaining % 1min / 1s)));
}

void TimeController::Update()
{
    // A phone runs no frames during a call, but a desktop does.
    if (!isTimeRunning || (!m_hasFocus && IncomingCallManager::IsCallingState()))
        return;
    UpdateTimer();

    const Seconds elapsed = Clock::Time() - std::exchange(m_prevTime, Clock::Time());
    *s_timer -= elapsed;
    // The rest below one tick carries over to the next frame: 0.08 s from empty raises two ticks
    // and keeps about 0.013 s.
    for (m_timeAccum += elapsed; m_timeAccum > tickLength; m_timeAccum -= tickLength)
        OnTick.Raise(m_startTime - *s_timer);

    if (*s_timer < kTimeOut) {
        // Cleared before the event, so that a listener may start the clock again without having
        // that undone.
        isTimeRunning = false;
        TimeIsOut.Raise();
    }
}

void TimeController::OnEnable()
{
    m_hasFocus = true;
    Application::OnFocusChanged().Subscribe(this, &TimeController::OnFocusChanged);
}

void TimeController::OnDisable()
{
    Application::OnFocusChanged().Unsubscribe(this);
}

void TimeController::OnFocusChanged(bool hasFocus)
{
    m_hasFocus = hasFocus;
    Debug::Log(hasFocus ? "App resumed, remove scheduled notifications and update device token"
                        : "App paused, schedule notifications");
    if (!hasFocus || !IncomingCallManager::IsCallingState() || !isTimeRunning)
        return;
    isTimeRunning = false;
    IncomingCallManager::ResetCallingState();
    OnPausedOnResume.Raise();
}

void TimeController::PlaySound()
{
    InvokeRepeating(&TimeController::PlayTickSound1, 0s, 1s);
    InvokeRepeating(&TimeController::PlayTickSound2, 1s, 1s);
}

void TimeController::StopSound()
{
    CancelInvoke(&TimeController::PlayTickSound1);
    CancelInvoke(&TimeController::PlayTickSound2);
}

void TimeController::PlayTickSound1()
{
    if (!IsInLastSeconds())
        return;
    SoundPlayer::Get().PlayTickSound1();
    // A pulse cut short would leave the label at an odd size for the next one to build on.
    Tween::KillAll(m_timerText);
    m_timerText->setScale(1);
    Tweens::PunchScale(m_timerText, kPulseStrength, kPulseDuration);
}

void TimeController::PlayTickSound2()
{
    if (IsInLastSeconds())
        SoundPlayer::Get().PlayTickSound2();
}

} // namespace Vorlex
