#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Lets the TouchLayer that it is declared in catch touches only while the layer shows something.
class RaycasterToggler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void ChildrenChanged();
};

/// For the popup layer.
class RaycasterTogglerAlerts : public Framewell::RaycasterToggler {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// For the layer of the modal screens.
class RaycasterTogglerModal : public Framewell::RaycasterToggler {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

} // namespace Framewell
