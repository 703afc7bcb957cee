#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Vantorra {

/// The advertisements, as far as the game-server client has to tell them anything.
class Advertising : public Engine::Role<Advertising> {
public:
    /// The client has started, so what the ads do can be logged from now on.
    virtual void InitializeTracker() = 0;

    /// The server's settings have brought a configuration, as JSON; it may be the one in force.
    virtual void Initialize(const QString& adConfig) = 0;
    virtual void LoadRewardedVideos() = 0;
};

} // namespace Vantorra
