#pragma once

#include "gameserver/model/configuration/FeatureInfo.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// A tile of the rewards of the levels: the feature's icon and its level, or a lock until the player gets there. It
/// lies on a Picture, the tile's own.
class RewardTileController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lockedSprite MEMBER m_lockedSprite)
    Q_PROPERTY(Engine::Picture* icon MEMBER m_icon)
    Q_PROPERTY(Engine::Label* level MEMBER m_level)

public:
    void SetRewardCellData(const Vantorra::FeatureInfo& feature, int level, bool locked);

private:
    QString m_lockedSprite;
    Engine::Picture* m_icon = nullptr;
    Engine::Label* m_level = nullptr;
};

} // namespace Vorlex
