#pragma once

#include "gameserver/model/ConnectorTypes.h"
#include "gameserver/model/configuration/GameFeature.h"

namespace Vantorra {

/// How the shop and the level screens present a feature. The icon is a resource path; texts are localization keys.
struct FeatureInfo {
    GameFeature feature = GameFeature::Unknown;
    OptionalText icon;
    OptionalText title;
    OptionalText subtitle;
    OptionalText description;
    OptionalText background; ///< The row's colour, as "#RRGGBB".
    OptionalText colorText;  ///< The subtitle's colour, likewise.
    bool shopFeature = false;

    void OnRead() { feature = GameFeatureNamed(featureName).value_or(GameFeature::Unknown); }

    /// The asset names the feature.
    QString featureName;

    TESSARO_FIELDS(Renamed("feature", featureName), icon, title, subtitle, description, background, colorText,
                   shopFeature)
};

/// The asset that describes all features.
struct FeatureInfoData {
    static constexpr char kResourceName[] = "FeatureData";

    List<FeatureInfo> featureInfo;

    TESSARO_FIELDS(featureInfo)
};

} // namespace Vantorra
