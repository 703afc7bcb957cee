/*
 * Tells whether a rewarded video can be shown, and shows one, by searching the manager's
 * placements in their listed order. Nothing is kept between calls: each one asks
 * AdSupport::RewardedVideo again.
 */
#include "shop/ads/AdsRewardedVideo.h"

#include "shop/ads/AdSupport.h"

namespace Vorlex {

using QORAdSupport::AdSupport;

namespace {

constexpr auto kNoPlacements = "noPlacements";

QStringList Placements()
{
    return AdSupport::RewardedVideo().Placements();
}

template <class Test>
std::optional<QString> FirstWhere(Test test)
{
    for (const QString& placement : Placements()) {
        if (test(placement))
            return placement;
    }
    return std::nullopt;
}

bool IsDue(const QString& placement)
{
    return AdSupport::RewardedVideo().IsTimeForPlacement(placement, false);
}

bool IsLoaded(const QString& placement)
{
    return AdSupport::RewardedVideo().IsReady(placement);
}

} // namespace

void AdsRewardedVideo::LoadAds()
{
    for (const QString& placement : Placements())
        AdSupport::RewardedVideo().Load(placement);
}

bool AdsRewardedVideo::CanShowAd()
{
    // One placement has to pass both tests. If A is loaded but not due and B is due but not
    // loaded, IsReady and IsTimeForPlacement are both true, yet this is false.
    return FirstWhere([](const QString& placement) { return IsLoaded(placement) && IsDue(placement); }).has_value();
}

void AdsRewardedVideo::ShowAd()
{
    auto& videos = AdSupport::RewardedVideo();
    // The search is made afresh, so ShowAd does not depend on an earlier CanShowAd; without a
    // match nothing is shown.
    const auto shown = FirstWhere([&](const QString& placement) {
        return videos.IsReady(placement) && videos.IsTimeForPlacement(placement, true);
    });
    if (shown)
        videos.Show(*shown);
}

bool AdsRewardedVideo::IsTimeForPlacement()
{
    return FirstWhere(IsDue).has_value();
}

bool AdsRewardedVideo::IsReady()
{
    return FirstWhere(IsLoaded).has_value();
}

QString AdsRewardedVideo::IsReadyPlacementString()
{
    // The empty list is tested first, since the search would find nothing there either and the
    // answer would be "NotReady".
    if (Placements().isEmpty())
        return kNoPlacements;
    return FirstWhere(IsLoaded).value_or("NotReady");
}

QString AdsRewardedVideo::IsTimeForPlacementString()
{
    if (Placements().isEmpty())
        return kNoPlacements;
    return FirstWhere(IsDue).value_or("NoTimeForPlacement");
}

} // namespace Vorlex
