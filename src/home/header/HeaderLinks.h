#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The screens that the header and the dashboard lead to from any screen, for the scene to bind.
class HeaderLinks : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OpenShop();
    Q_INVOKABLE void OpenSettings();
};

} // namespace Vorlex
