#pragma once

#include "game/rules/RulesScope.h"
#include "platform/engine/scene/Stage.h"

namespace Vorlex {

/// The game on a stage: joins the layers to each other, builds the scene and runs its first frame.
class App {
public:
    explicit App(Engine::Stage& stage);
    ~App();

private:
    RulesScope m_rules;
};

} // namespace Vorlex
