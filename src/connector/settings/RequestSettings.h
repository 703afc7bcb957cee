#pragma once

#include "connector/messages/Request.h"
#include "connector/settings/Settings.h"
#include "connector/users/User.h"

namespace TessaroConnector {

struct RequestSettings : Request<Settings> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/settings",
        .description = "Gets the settings from the server.",
    };
    OptionalText adConfigId;
    std::shared_ptr<User> user = std::make_shared<User>();

    TESSARO_REQUEST(RequestSettings, adConfigId, user)
};

} // namespace TessaroConnector
