#pragma once

#include "framework/core/BehaviourBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The countdown of a round. It counts real time in fixed ticks, so every device reports as many for the same time.
class TimeController : public Framewell::BehaviourBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* timerText MEMBER m_timerText)

public:
    static constexpr int ticksPerSecond = 30;
    static constexpr Engine::Seconds tickLength{1.0 / ticksPerSecond};

    /// How far into the round a tick lies, as moves record it.
    [[nodiscard]] static constexpr int MillisecondsAt(int ticks) { return int(qint64(ticks) * 1000 / ticksPerSecond); }

    /// What remains of the running round; all clocks share it.
    [[nodiscard]] static Engine::Seconds GetTime();

    /// Shows the time without running.
    void SetTimerStartValue(Engine::Seconds time);
    void StartCountDownTimer(Engine::Seconds time);
    /// Runs on from what was left of a round of that length, as when a round is taken up again after a restart.
    void ContinueCountDownTimer(Engine::Seconds length, Engine::Seconds left);
    void UnpauseTimer();
    void UpdateTimer();

    /// The tick sounds of the last seconds run on timers of their own.
    void PlaySound();
    void StopSound();

    /// The owner stops the clock by clearing this.
    bool isTimeRunning = false;

    /// With the time since the start, which is the same for all ticks of one frame.
    Engine::Event<Engine::Seconds> OnTick;
    Engine::Event<> TimeIsOut;

    /// The player is back from a phone call, and the clock waits for UnpauseTimer.
    Engine::Event<> OnPausedOnResume;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnFocusChanged(bool hasFocus);
    void PlayTickSound1();
    void PlayTickSound2();

    Engine::Label* m_timerText = nullptr;
    Engine::Seconds m_startTime{};
    Engine::Seconds m_timeAccum{};
    Engine::Seconds m_prevTime{};
    bool m_hasFocus = true;
};

} // namespace Vorlex
