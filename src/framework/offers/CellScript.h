#pragma once

#include "framework/offers/OfferConfigs.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Makes a template's root a cell of an offer popup. The root has a height; the popup gives it its width.
class CellScript : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Comes once the cell's labels have been translated. A cell whose layout says it all has nothing to do.
    virtual void Initialize(const CellConfig& /*aConfig*/) { }
};

} // namespace Framewell
