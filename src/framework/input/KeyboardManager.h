#pragma once

#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Lifts a layout while an on-screen keyboard shows. Android makes room by itself.
class KeyboardManager : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* contentToAnimate MEMBER m_contentToAnimate REQUIRED)
    Q_PROPERTY(int offset MEMBER m_offset)

public:
    void MoveLayoutBackToOriginal();

protected:
    void Update() override;

private:
    void MoveLayoutForKeyboard();
    void LiftTo(qreal height);

    QQuickItem* m_contentToAnimate = nullptr;
    int m_offset = 0;
    bool m_layoutMovedForKeyboard = false;
    Engine::Tween m_move;
};

} // namespace Framewell
