#pragma once

#include "connector/messages/Request.h"
#include "connector/users/User.h"

namespace TessaroConnector {

struct RequestReadUsers : Request<UserList> {
    static constexpr APIAttribute kApi{
        .uri = "user/readUsers",
        .description = "Reads Multiple Users from the server.",
    };
    List<QString> userIds;

    TESSARO_REQUEST(RequestReadUsers, userIds)
};

struct RequestReadUser : Request<User> {
    static constexpr APIAttribute kApi{
        .uri = "user/readOtherUser",
        .description = "Reads one user from the server.",
    };
    List<QString> userIds;

    TESSARO_REQUEST(RequestReadUser, userIds)
};

struct RequestFacebookUsersById : Request<UserList> {
    static constexpr APIAttribute kApi{
        .uri = "user/readUsersByFacebookIds",
        .description = "return all users that match the given facebook ids",
    };
    List<QString> facebookIds;

    TESSARO_REQUEST(RequestFacebookUsersById, facebookIds)
};

} // namespace TessaroConnector
