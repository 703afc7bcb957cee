#pragma once

#include "shop/ads/BannerManager.h"
#include "shop/ads/InterstitialManager.h"
#include "shop/ads/RewardedVideoManager.h"

namespace QORAdSupport {

/// The entry to the ad library: takes the server's ad configuration and hands out a manager per format. The game
/// asks for ads by placement name only; ad units and pacing come from the configuration.
class AdSupport {
public:
    /// Builds the managers anew for a configuration that differs from the one in force. Throws
    /// `TessaroConnector::JsonError` for one that cannot be read, after the old managers have gone: no ads are served
    /// until a good one comes.
    static void Initialize(const QString& jsonConfig);
    static void Clear();
    [[nodiscard]] static bool IsInitialized();

    [[nodiscard]] static BannerManager& Banner();
    [[nodiscard]] static InterstitialManager& Interstitial();
    [[nodiscard]] static RewardedVideoManager& RewardedVideo();

    static void Log(const QString& message);
};

} // namespace QORAdSupport
