#pragma once

#include "game/widgets/BaseWidgetController.h"
#include "game/widgets/SpeedWindow.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/controls/Bar.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The player's pace as words per round, with a needle of the recent pace against the best so far.
class SpeedometerWidgetController : public Vorlex::BaseWidgetController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* currentSpeedText MEMBER m_currentSpeedText)
    Q_PROPERTY(Engine::Bar* currentSpeedSlider MEMBER m_currentSpeedSlider)

public:
    void Tick() override;
    void WordFound(const QString& /*word*/, int /*wordScore*/) override { }
    void Resume(int ticks) override
    {
        BaseWidgetController::Resume(ticks);
        m_wordCountSlots.Replay(ticks, WordTimes());
    }
    [[nodiscard]] Vantorra::GameFeature GetFeature() const override
    {
        return Vantorra::GameFeature::WidgetSpeedometer1;
    }

    /// Grows for the widget's life; a new round does not lower it.
    int currentMaximum = 10;

protected:
    void Reset() override;

private:
    Engine::Label* m_currentSpeedText = nullptr;
    Engine::Bar* m_currentSpeedSlider = nullptr;
    SpeedWindow m_wordCountSlots;
    Engine::Tween m_needle;
};

} // namespace Vorlex
