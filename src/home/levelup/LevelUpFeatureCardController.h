/*
 * Declares a card that can be filled from a feature or from a reward, both drawn with the same
 * icon and title.
 */
#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vantorra {
// A forward declaration is enough, because the header only takes the type by reference.
struct GameRewardDefinition;
}

namespace Vorlex {

/// One thing that a new level brings.
class LevelUpFeatureCardController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* icon MEMBER m_icon)
    Q_PROPERTY(Engine::Label* title MEMBER m_title)

public:
    void SetupWithFeature(Vantorra::GameFeature gameFeature);
    void SetupWithReward(const Vantorra::GameRewardDefinition& gameReward);

private:
    Engine::Picture* m_icon = nullptr;
    Engine::Label* m_title = nullptr;
};

} // namespace Vorlex
