#pragma once

#include "platform/engine/animation/Tween.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// The row that hides above the top of a list: an arrow that turns when the list is pulled far enough, and then, in a
/// taller row, a spinner. The sprites are the `name`s that the arrow takes.
class PullToRefreshCell : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal rotationSpeed MEMBER m_rotationSpeed)
    Q_PROPERTY(qreal animationDuration MEMBER m_animationDuration)
    Q_PROPERTY(QString defaultSprite MEMBER m_defaultSprite)
    Q_PROPERTY(QString refreshingSprite MEMBER m_refreshingSprite)
    Q_PROPERTY(QQuickItem* refreshArrow MEMBER m_refreshArrow)
    Q_PROPERTY(QQuickItem* arrowShadow MEMBER m_arrowShadow)
    Q_PROPERTY(Engine::Label* refreshText MEMBER m_refreshText)
    Q_PROPERTY(QQuickItem* scrollRect MEMBER m_scrollRect)

public:
    [[nodiscard]] bool ShouldRefreshOnEndDrag() const;

    /// A refresh has been asked for and has not been ended.
    bool refreshing = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowPull();
    void ShowSpinner(bool isShown);

    qreal m_rotationSpeed = 2;
    qreal m_animationDuration = 0.6;
    QString m_defaultSprite;
    QString m_refreshingSprite;
    QQuickItem* m_refreshArrow = nullptr;
    QQuickItem* m_arrowShadow = nullptr;
    Engine::Label* m_refreshText = nullptr;
    QQuickItem* m_scrollRect = nullptr;

    bool m_refreshingAnimation = false;
    bool m_willRefresh = false;
    qreal m_originalHeight = 0;
    qreal m_refreshHeight = 0;
    Engine::Tween m_turn;
    Engine::Tween m_growth;
};

} // namespace Framewell
