#pragma once

#include "gameserver/api/host/Advertising.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// What the game-server client tells the ads: to start their analytics, and every configuration that the server's
/// settings bring.
class GameAdvertising : public Engine::Behaviour, public Vantorra::Advertising {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitializeTracker() override;
    void Initialize(const QString& adConfig) override;
    void LoadRewardedVideos() override;
};

} // namespace Vorlex
