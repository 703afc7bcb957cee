/*
 * Declares the interstitial kind of full-screen placement, which the shared manager creates from
 * the configuration, connects to the network's events and drives by name.
 */
#pragma once

#include "shop/ads/IFullscreenPlacement.h"

namespace QORAdSupport {

/// An interstitial placement. Each load requests again; the manager skips those that are ready.
class InterstitialPlacement : public FullscreenPlacementBase {
public:
    // The shared manager logs this when a configuration has no placements, so its placement type
    // must provide it.
    static constexpr auto kClassName = "InterstitialPlacement";

    [[nodiscard]] bool IsReady() const override;
    // Applies to the whole ad unit, so other placements that share it change too.
    void SetReady(bool isReady);

    void Load() override;
    void Show() override;
    void SetupEventListeners() override;
    void RemoveEventListeners() override;

private:
    [[nodiscard]] bool shouldHandleEventWithAdUnitId(const QString& adUnitId) const { return IsAbout(adUnitId); }
    void OnInterstitialLoaded(const QString& adUnitId);
    void OnInterstitialFailed(const QString& errorMsg);
    void OnInterstitialShown(const QString& adUnitId);
    void OnInterstitialDismissed(const QString& adUnitId);
    void OnInterstitialExpired(const QString& adUnitId);
};

} // namespace QORAdSupport
