#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QStringList>

namespace Framewell {
class VorlexViewController;
}

namespace Vorlex {

/// The full-screen ads around a round: the round's end loads those of its game mode, and the back key shows one on
/// a screen that asks for it.
class AdsInterstitialController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showAdOnBack MEMBER showAdOnBack)

public:
    /// The round view's to call when a round ends.
    void LoadAd() { LoadInterstitialAds(); }
    void LoadInterstitialAds();
    void ShowInterstitialAds();

    /// The placements of the current game mode, in the order they are tried; none in the tutorial.
    [[nodiscard]] static QStringList PlacementsOfCurrentMode();

    bool showAdOnBack = false;

protected:
    void Awake() override;

private:
    void OnBackPressed();

    static inline Framewell::VorlexViewController* s_viewController = nullptr;
};

} // namespace Vorlex
