#pragma once

#include <QString>

namespace Vorlex {

/// The game's questions about rewarded videos, over the placements of the configuration in their order. Rewarded
/// videos are offered whether or not the player has bought the removal of ads.
class AdsRewardedVideo {
public:
    static void LoadAds();
    /// Some placement is ready and due; counts nothing.
    [[nodiscard]] static bool CanShowAd();
    /// Shows the first placement that is ready and due, counting a check on each ready one that it tries.
    static void ShowAd();
    /// Some placement is due, loaded or not; counts nothing.
    [[nodiscard]] static bool IsTimeForPlacement();
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] static QString IsReadyPlacementString();
    [[nodiscard]] static QString IsTimeForPlacementString();
};

} // namespace Vorlex
