#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Marks the one background of the game. A second one destroys itself.
class BackgroundController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null when the scene has none.
    [[nodiscard]] static BackgroundController* Instance();

protected:
    void Awake() override;
};

/// Names a material for whoever authors a layout. The game does not read it.
class OverrideUIShaderTool : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString overrideWithMaterial MEMBER overrideWithMaterial)

public:
    QString overrideWithMaterial;
};

} // namespace Framewell
