#pragma once

#include "connector/settings/Settings.h"
#include "gameserver/model/ConnectorTypes.h"

namespace Vantorra {

/// The server's settings for this game.
struct VorlexSettings : TessaroConnector::Settings {
    /// A reminder to come back.
    struct Notification {
        int time = 0; ///< Minutes after the app was left.
        OptionalText type;

        TESSARO_FIELDS(time, type)
    };

    List<Notification> notifications;

    TESSARO_RECORD(VorlexSettings, Settings, SingleOrArray(notifications))
};

} // namespace Vantorra
