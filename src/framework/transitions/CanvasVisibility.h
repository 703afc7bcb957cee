#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Whenever its item is enabled, makes it fully opaque and lets touches pass through it.
class VisibleCanvasOnEnable : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override
    {
        Item()->setOpacity(1);
        Item()->setEnabled(false);
    }
};

/// Whenever its item is enabled, makes it fully transparent and lets touches pass through it.
class InvisibleCanvasOnEnable : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override
    {
        Item()->setOpacity(0);
        Item()->setEnabled(false);
    }
};

} // namespace Framewell
