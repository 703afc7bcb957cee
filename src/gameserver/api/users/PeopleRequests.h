/*
 * Declares the requests about other people: looking users up, listing, adding and removing
 * friends, and blocking. Each one names its answer type as the template argument and its endpoint
 * in `kApi`, and repeats its fields in TESSARO_REQUEST, so a new field belongs in both places.
 * Only the friend list is cacheable, and none is marked as persisted, unlike the tournament
 * requests.
 */
#pragma once

#include "connector/messages/Request.h"
#include "connector/users/SessionUser.h"
#include "gameserver/model/users/VorlexUser.h"

namespace Vantorra {

struct RequestVorlexFacebookUsersById : TessaroConnector::Request<VorlexUserList> {
    static constexpr APIAttribute kApi{
        .uri = "user/readUsersByFacebookIds",
        .description = "return all users that match the given facebook ids",
    };
    List<QString> facebookIds;
    int gameLanguage = 0; ///< -1 for all languages.

    TESSARO_REQUEST(RequestVorlexFacebookUsersById, facebookIds, gameLanguage)
};

// Cacheable, so that a stored list can be shown while the server's is still on its way.
struct RequestFriendList : TessaroConnector::CacheableRequest<VorlexUserList> {
    static constexpr APIAttribute kApi{.uri = "user/friends", .description = "return all the friends of a user"};
    int gameLanguage = 0;

    TESSARO_REQUEST(RequestFriendList, gameLanguage)
};

// The answer is a single user, not the changed friend list.
struct RequestAddFriend : TessaroConnector::Request<VorlexUser> {
    static constexpr APIAttribute kApi{.uri = "user/addFriend", .description = "adds a user as friend"};
    std::shared_ptr<VorlexUser> user;

    TESSARO_REQUEST(RequestAddFriend, user)
};

struct RequestRemoveFriend : TessaroConnector::Request<VorlexUser> {
    static constexpr APIAttribute kApi{.uri = "user/removeFriend", .description = "remove a user as friend"};
    std::shared_ptr<VorlexUser> user;

    TESSARO_REQUEST(RequestRemoveFriend, user)
};

// The name to look for travels inside a user object, not as a string field.
struct RequestFindFriend : TessaroConnector::Request<VorlexUser> {
    static constexpr APIAttribute kApi{.uri = "user/findFriend",
                                       .description = "finds a user from a string (username)"};
    std::shared_ptr<VorlexUser> user;

    TESSARO_REQUEST(RequestFindFriend, user)
};

// Ids are strings here, while the player's `userId` is a number, so callers have to convert.
struct RequestReadUsers : TessaroConnector::Request<TessaroConnector::UserList> {
    static constexpr APIAttribute kApi{.uri = "user/readUsers", .description = "finds a list of users from userId"};
    List<QString> userIds;

    TESSARO_REQUEST(RequestReadUsers, userIds)
};

// The answer is a SessionUser, not the person who was blocked.
struct RequestBlockUser : TessaroConnector::Request<TessaroConnector::SessionUser> {
    static constexpr APIAttribute kApi{.uri = "user/blockUser", .description = "blocks a user"};
    std::shared_ptr<TessaroConnector::User> user;

    TESSARO_REQUEST(RequestBlockUser, user)
};

// Has the same field and answer type as RequestBlockUser; only the endpoint differs.
struct RequestUnblockUser : TessaroConnector::Request<TessaroConnector::SessionUser> {
    static constexpr APIAttribute kApi{.uri = "user/unblockUser", .description = "unblocks a user"};
    std::shared_ptr<TessaroConnector::User> user;

    TESSARO_REQUEST(RequestUnblockUser, user)
};

} // namespace Vantorra
