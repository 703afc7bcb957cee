#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// On tablets, shows the button that it is declared in, which switches a board between full size and three quarters.
class BoardScaleController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* boardContainer MEMBER m_boardContainer)
    Q_PROPERTY(bool isFullSize READ IsFullSize NOTIFY boardScaleChanged)

public:
    Q_INVOKABLE void OnBoardScaleButton();
    [[nodiscard]] bool IsFullSize() const { return m_boardScale == 1; }

signals:
    void boardScaleChanged();

protected:
    void Awake() override;

private:
    void SetBoardScale(float scale);

    QQuickItem* m_boardContainer = nullptr;
    float m_boardScale = 1;
};

} // namespace Vorlex
