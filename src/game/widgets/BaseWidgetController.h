#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// A widget that the dashboard shows during a round.
class BaseWidgetController : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // TODO: follow the round's ticks and words.

    /// The feature that unlocks the widget.
    [[nodiscard]] virtual Vantorra::GameFeature GetFeature() const = 0;
};

} // namespace Vorlex
