#pragma once

#include "connector/users/UserStateRequests.h"

namespace TessaroConnector {

/// The presence of one user.
struct OnlineStatus {
    qint64 userId = 0;
    bool online = false;
    int applicationActivityId = 0;
    qint64 timeSinceLastSeen = 0;

    TESSARO_FIELDS(userId, online, applicationActivityId, timeSinceLastSeen)
};

struct OnlineStatusResponse : Response {
    List<OnlineStatus> onlineStatuses;

    TESSARO_RECORD(OnlineStatusResponse, Response, SingleOrArray(onlineStatuses))
};

struct RequestUpdateOnlinePresence : Request<UserStateResponse> {
    static constexpr APIAttribute kApi{
        .uri = "user/updateOnlinePresence",
        .description = "Updates the online presence of the user",
    };

    TESSARO_REQUEST(RequestUpdateOnlinePresence)
};

} // namespace TessaroConnector
