#pragma once

#include "connector/messages/Response.h"

namespace TessaroConnector {

/// The backend's settings for the application.
struct Settings : Response {
    struct SettingProperty {
        OptionalText key;
        OptionalText value;

        TESSARO_FIELDS(key, value)
    };

    struct BannerCampaign {
        OptionalText foreignKey;
        OptionalText name;
        int frequency = 0;
        OptionalText config;

        TESSARO_FIELDS(foreignKey, name, frequency, config)
    };

    List<SettingProperty> properties;
    qint64 timestamp = 0;
    double mainRefreshTime = 0; ///< In seconds; 0 leaves it to the screen.
    double chatRefreshTime = 0; ///< In seconds; 0 leaves it to the screen.
    OptionalText adConfig;      ///< A JSON document.
    List<BannerCampaign> bannerCampaigns;

    TESSARO_RECORD(Settings, Response, SingleOrArray(properties), timestamp, mainRefreshTime, chatRefreshTime, adConfig,
                   SingleOrArray(bannerCampaigns))
};

} // namespace TessaroConnector
