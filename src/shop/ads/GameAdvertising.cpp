/*
 * Passes the game-server client's calls on to the tracker, the ad support and the rewarded videos,
 * and keeps no state.
 */
#include "shop/ads/GameAdvertising.h"

#include "shop/ads/AdSupport.h"
#include "shop/ads/AdTracker.h"
#include "shop/ads/AdsRewardedVideo.h"

namespace Vorlex {

void GameAdvertising::InitializeTracker()
{
    // Without a tracker the call does nothing.
    if (auto* tracker = AdTracker::Instance())
        tracker->Initialize();
}

void GameAdvertising::Initialize(const QString& adConfig)
{
    QORAdSupport::AdSupport::Initialize(adConfig);
}

void GameAdvertising::LoadRewardedVideos()
{
    AdsRewardedVideo::LoadAds();
}

} // namespace Vorlex
