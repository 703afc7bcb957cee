#pragma once

#include "gameserver/model/configuration/FeatureInfo.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// A tile that shows what a level unlocks, and the level.
class RewardTileController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO: show the feature's icon, or the locked picture, and the level.
    void SetRewardCellData(const Vantorra::FeatureInfo& /*info*/, int /*level*/, bool /*locked*/) { }
};

} // namespace Vorlex
