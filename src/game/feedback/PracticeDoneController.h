#pragma once

#include "game/round/AbstractGameController.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

/// Lets its button show in practice rounds only.
class PracticeDoneController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override
    {
        if (!AbstractGameController::isPracticeMode())
            Engine::SetActive(Item(), false);
    }
};

} // namespace Vorlex
