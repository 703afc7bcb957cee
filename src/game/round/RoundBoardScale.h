#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// On tablets, the button that it is declared in steps the round's board through three sizes.
class RoundBoardScale : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* boardContainer MEMBER m_boardContainer)
    Q_PROPERTY(QQuickItem* boardLayout MEMBER m_boardLayout)
    Q_PROPERTY(Engine::Label* settingLabel MEMBER m_settingLabel)

public:
    /// Shows the button and the stored size. Does nothing on a phone.
    void SetUp();

    Q_INVOKABLE void OnBoardScaleButton();

    /// At the largest setting the board fills its layout.
    [[nodiscard]] qreal GetBoardScale() const;

private:
    void Store(float setting);
    [[nodiscard]] float ShownSetting() const;
    void UpdateButton();

    QQuickItem* m_boardContainer = nullptr;
    QQuickItem* m_boardLayout = nullptr;
    Engine::Label* m_settingLabel = nullptr;
    float m_currentScaleSetting = 0;
};

} // namespace Vorlex
