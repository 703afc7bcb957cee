#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The top list tab of the profile: the rankings of friends and of everyone.
class TopListContentController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO: fill the two ranking lists.
    void SetupTopListView() { }
};

} // namespace Vorlex
