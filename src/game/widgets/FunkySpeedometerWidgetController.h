#pragma once

#include "game/widgets/BaseWidgetController.h"
#include "game/widgets/SpeedWindow.h"
#include "platform/engine/animation/Tween.h"

#include <QQmlListProperty>

#include <array>

namespace Vorlex {

/// The player's pace as ten bars that light up with it and fade out behind it, the topmost most slowly.
class FunkySpeedometerWidgetController : public Vorlex::BaseWidgetController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> bars READ Bars)

public:
    static constexpr int kBars = 10;

    void Tick() override;
    void WordFound(const QString& /*word*/, int /*wordScore*/) override { }
    void Resume(int ticks) override
    {
        BaseWidgetController::Resume(ticks);
        m_wordCountSlots.Replay(ticks, WordTimes());
    }
    [[nodiscard]] Vantorra::GameFeature GetFeature() const override
    {
        return Vantorra::GameFeature::WidgetEqualizerSpeedometer;
    }

    [[nodiscard]] int Speed() const { return m_speed; }
    [[nodiscard]] double Level(int bar) const { return m_values.at(bar); }

protected:
    void Reset() override { m_speed = 0; }

private:
    QQmlListProperty<QQuickItem> Bars() { return {this, &m_bars}; }

    /// The highest bar that the speed lights; below 0 when it lights none.
    [[nodiscard]] int LitBars() const;
    void Light();
    void Decay();
    void FadeTo(int bar, double level);

    QList<QQuickItem*> m_bars; ///< Bar 0 is the first to light.
    int m_speed = 0;
    std::array<double, kBars> m_values{};
    std::array<Engine::Tween, kBars> m_fades;
    SpeedWindow m_wordCountSlots;
};

} // namespace Vorlex
