#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Feeds the round's ticks and words to the dashboard's active widgets.
class WidgetController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO: pass both on, once there are widgets.
    void Tick() { }
    void WordFound(const QString& /*word*/, int /*wordScore*/) { }
};

} // namespace Vorlex
