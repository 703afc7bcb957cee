#pragma once

#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Fades its item in each time it is shown, and turns a part of it clockwise.
class SpinningLoaderController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* spinningTransform MEMBER m_spinningTransform REQUIRED)
    Q_PROPERTY(qreal spinningSpeed MEMBER m_spinningSpeed)
    Q_PROPERTY(qreal fadeDuration MEMBER m_fadeDuration)

protected:
    void OnEnable() override;
    void Update() override;

private:
    QQuickItem* m_spinningTransform = nullptr;
    qreal m_spinningSpeed = 1; ///< Turns a second.
    qreal m_fadeDuration = 0.5;
    Engine::Tween m_fade;
};

} // namespace Framewell
