#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

#include <QColor>

namespace Vorlex {

/// The counter of the ink earned in the running round. Its symbol takes the colour of the best tile upgrade owned.
class InkGainedController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* inkCount MEMBER m_inkCount)
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER m_backgroundImage)
    Q_PROPERTY(QColor plainInkSprite MEMBER m_plainInkSprite)
    Q_PROPERTY(QColor copperInkSprite MEMBER m_copperInkSprite)
    Q_PROPERTY(QColor silverInkSprite MEMBER m_silverInkSprite)
    Q_PROPERTY(QColor goldInkSprite MEMBER m_goldInkSprite)
    Q_PROPERTY(QColor platinumInkSprite MEMBER m_platinumInkSprite)

public:
    void SetInkGained(int gainedInk) { m_inkCount->SetText(QString::number(gainedInk)); }

    /// The look of the owned tile upgrade.
    [[nodiscard]] QColor GetTileUpgradeSprite() const;

protected:
    void OnEnable() override;

private:
    Engine::Label* m_inkCount = nullptr;
    QQuickItem* m_backgroundImage = nullptr;
    QColor m_plainInkSprite;
    QColor m_copperInkSprite;
    QColor m_silverInkSprite;
    QColor m_goldInkSprite;
    QColor m_platinumInkSprite;
};

} // namespace Vorlex
