#pragma once

#include "platform/engine/scene/Behaviour.h"

// Behaviours that fit the scene to the device and the build, once, when their item is made.

namespace Framewell {

/// Gives a tablet a higher canvas, so that it shows more instead of showing everything larger.
class TabletScaler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// Before anything measures its item.
    Turn GetTurn() const override { return Turn::Early; }
    void Awake() override;
};

/// Leaves full-screen mode, and halves the resolution of a very dense screen.
class CameraController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// Hides its item in production.
class DebugActivator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// Hides its item on the smallest phones.
class DisableForSmalliPhones : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// Only marks an item that the smallest phones could do without.
class DestroyInIphone4 : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Framewell
