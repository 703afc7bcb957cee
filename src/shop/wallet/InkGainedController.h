#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The counter of the ink earned in the running round.
class InkGainedController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* inkCount MEMBER m_inkCount)

public:
    // TODO: GetTileUpgradeSprite, the look of the owned tile upgrade.
    void SetInkGained(int gainedInk) { m_inkCount->SetText(QString::number(gainedInk)); }

private:
    Engine::Label* m_inkCount = nullptr;
};

} // namespace Vorlex
