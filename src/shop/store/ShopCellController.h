#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The shop row of one feature.
class ShopCellController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO: fill the row.
    void SetCell(Vantorra::GameFeature /*feature*/) { }
};

} // namespace Vorlex
