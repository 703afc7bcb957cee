#pragma once

#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Framewell {

/// How its item slides, grows and fades into place when a UIAnimator plays.
class UIAnimatorElement : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* graphicToFade MEMBER m_graphicToFade)
    Q_PROPERTY(QQuickItem* canvasGroupToFade MEMBER m_canvasGroupToFade)
    Q_PROPERTY(QPointF moveFromDistance MEMBER m_moveFromDistance)
    Q_PROPERTY(int scaleFromPercent MEMBER m_scaleFromPercent)
    Q_PROPERTY(qreal duration MEMBER m_duration)
    Q_PROPERTY(int ease MEMBER m_ease)

public:
    [[nodiscard]] Engine::Seconds Duration() const { return Engine::Seconds(m_duration); }

    /// Made on first use.
    const Engine::Sequence& AnimationSequence();

    /// Puts the item where its entrance begins.
    void ResetAnimations();

protected:
    void Awake() override { ResetAnimations(); }

private:
    struct Pose {
        QPointF offset;
        qreal scale = 1;
    };

    [[nodiscard]] QList<QQuickItem*> ItemsToFade() const;

    QQuickItem* m_graphicToFade = nullptr;
    QQuickItem* m_canvasGroupToFade = nullptr;
    QPointF m_moveFromDistance; ///< The way that it travels, y upward.
    int m_scaleFromPercent = 100;
    qreal m_duration = 0.3;
    int m_ease = Engine::Ease::OutQuad; ///< One of QML's Easing values.
    std::optional<Pose> m_original;
    std::optional<Engine::Sequence> m_sequence;
};

} // namespace Framewell
