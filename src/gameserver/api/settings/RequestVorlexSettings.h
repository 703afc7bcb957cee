/*
 * Describes the settings request: a blank user and an ad configuration id go out, and
 * VorlexSettings come back.
 */
#pragma once

#include "connector/messages/Request.h"
#include "connector/users/User.h"
#include "gameserver/model/settings/VorlexSettings.h"

namespace Vantorra {

struct RequestVorlexSettings : TessaroConnector::Request<VorlexSettings> {
    static constexpr APIAttribute kApi{
        .uri = "game/tembit/settings",
        .description = "Gets the settings from the server.",
    };
    std::shared_ptr<TessaroConnector::User> user = std::make_shared<TessaroConnector::User>();
    // Holds only where the sender sets none; CommonMethods::Init overwrites it.
    OptionalText adConfigId = "android-00000000";

    TESSARO_REQUEST(RequestVorlexSettings, user, adConfigId)
};

} // namespace Vantorra
