#pragma once

#include "shop/ads/AdConfiguration.h"

namespace QORAdSupport {

/// A banner's name and ad unit; the banner manager drives the banner itself.
struct BannerPlacement {
    BannerPlacement() = default;
    explicit BannerPlacement(const AdPlacementConfiguration& configuration)
        : Name(configuration.name.value_or(QString()))
        , AdUnitId(configuration.adUnitId.value_or(QString()))
    {
    }

    QString Name;
    QString AdUnitId;
};

} // namespace QORAdSupport
