#pragma once

#include "platform/engine/animation/Tween.h"
#include "platform/engine/controls/Bar.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// One bar of the results screen, with its value, its scale and its badge.
class GameOverStatController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Bar* slider MEMBER slider)
    Q_PROPERTY(QQuickItem* fillRect MEMBER m_fillRect)
    Q_PROPERTY(Engine::Label* currentValueText MEMBER currentValueText)
    Q_PROPERTY(Engine::Label* maxValueText MEMBER maxValueText)
    Q_PROPERTY(QQuickItem* levelUpBadge MEMBER levelUpBadge)

public:
    /// Pops the bar in, fills it, and then fades its texts in.
    void AnimateBar(double sliderValue, const QString& valueText, const QString& recordText);
    void AnimateBadge();
    void ResetValues();

    Engine::Bar* slider = nullptr;
    Engine::Label* currentValueText = nullptr;
    Engine::Label* maxValueText = nullptr;
    QQuickItem* levelUpBadge = nullptr;

private:
    QQuickItem* m_fillRect = nullptr;
    Engine::Tween m_animation;
};

} // namespace Vorlex
