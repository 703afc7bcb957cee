#pragma once

#include "connector/json/JsonObject.h"
#include "connector/json/Record.h"

namespace QORAdSupport {

using TessaroConnector::List;
using TessaroConnector::OptionalText;

/// One placement: the name the game asks for, the network's ad unit behind it, and its pacing rule.
struct AdPlacementConfiguration {
    OptionalText name;
    OptionalText adUnitId;
    OptionalText intervalId;

    TESSARO_FIELDS(name, adUnitId, intervalId)
};

/// One pacing rule. A negative tick delay switches that limit off, as does a maximum of 0 or less.
struct AdIntervalConfiguration {
    OptionalText id;
    int timeDelay = 0; ///< Minutes since the last impression.
    int tickDelay = 0;
    int maxImpressions = 0; ///< A day.
    int sessionTickDelay = 0;
    int totalTickDelay = 0;

    TESSARO_FIELDS(id, timeDelay, tickDelay, maxImpressions, sessionTickDelay, totalTickDelay)
};

/// The placements of one format, and the pacing rules that they may name.
struct AdFormatConfiguration {
    List<AdPlacementConfiguration> placements;
    List<AdIntervalConfiguration> intervals;

    [[nodiscard]] bool HasPlacements() const { return !placements.empty(); }
    [[nodiscard]] bool HasIntervals() const { return !intervals.empty(); }
    [[nodiscard]] QString ToString() const;

    TESSARO_FIELDS(placements, intervals)
};

/// Kept with the configuration; nothing acts on it.
struct StartupNetworkConfiguration {
    OptionalText name;
    bool shouldStart = false;
    std::optional<TessaroConnector::JsonObject> data;

    TESSARO_FIELDS(name, shouldStart, data)
};

/// The server's ad configuration: which placements each format has, behind which ad units and under which pacing.
struct AdConfiguration {
    bool testMode = false;
    List<StartupNetworkConfiguration> startupNetworks;
    std::optional<AdFormatConfiguration> banner;
    std::optional<AdFormatConfiguration> interstitial;
    std::optional<AdFormatConfiguration> rewardedVideo;

    [[nodiscard]] bool HasBanner() const { return banner.has_value(); }
    [[nodiscard]] bool HasInterstitial() const { return interstitial.has_value(); }
    [[nodiscard]] bool HasRewardedVideo() const { return rewardedVideo.has_value(); }

    /// For debugging.
    [[nodiscard]] QString ToString() const;

    /// Throws `TessaroConnector::JsonError` for a text that is not JSON or whose values do not fit.
    [[nodiscard]] static AdConfiguration Parse(const QString& json);

    TESSARO_FIELDS(testMode, startupNetworks, banner, interstitial, rewardedVideo)
};

} // namespace QORAdSupport
