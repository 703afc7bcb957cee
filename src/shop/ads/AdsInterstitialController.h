#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The full-screen advertisements around a round.
class AdsInterstitialController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO: request the interstitials of the current game mode.
    void LoadAd() { }
};

} // namespace Vorlex
