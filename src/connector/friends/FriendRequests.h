/*
 * Describes the calls of the friendship service as plain data, without any sending logic. Each
 * request type ties together an endpoint, the type of its answer and the members that go into its
 * body. Inviting, accepting, declining and terminating name one other user and expect a plain
 * Response, so they bring back no updated list. The current state comes from the listing request,
 * whose answer is a cacheable record.
 */
#pragma once

#include "connector/messages/Request.h"
#include "connector/settings/PresenceRequests.h"
#include "connector/users/User.h"

namespace TessaroConnector {

/// The user's friends and the invitations that are still open.
struct CacheableFriendshipList : CachedResponse {
    List<std::shared_ptr<User>> users;
    // Open invitations are kept apart by direction: these wait for this user's answer, those in
    // the next list for somebody else's.
    List<std::shared_ptr<User>> pendingFriendshipRequestsReceived;
    List<std::shared_ptr<User>> pendingFriendshipRequestsSent;

    // The identifier is constant and holds no user id, so two lists have the same identity whoever
    // they belong to.
    [[nodiscard]] QString CacheIdentifier() const override { return "friendshipList"; }

    // SingleOrArray marks lists that may also arrive as one bare element instead of an array.
    TESSARO_RECORD(CacheableFriendshipList, CachedResponse, SingleOrArray(users),
                   SingleOrArray(pendingFriendshipRequestsReceived), SingleOrArray(pendingFriendshipRequestsSent))
};

/// The backend's generic friendship service. The game has friend requests of its own.
namespace FriendRequests {

struct RequestInviteToFriendship : CacheableRequest<Response> {
    static constexpr APIAttribute kApi{
        .uri = "friends/inviteFriend",
        .description = "Send friendship invitation to other user - you will not be friends until invite accepted",
    };
    qint64 FriendUserId = 0;

    // The body uses the name given here, which differs from the member's in its first letter.
    // Renaming the member therefore leaves the protocol as it is, while changing the text does
    // not.
    TESSARO_REQUEST(RequestInviteToFriendship, Renamed("friendUserId", FriendUserId))
};

struct RequestAcceptFriendshipInvite : CacheableRequest<Response> {
    static constexpr APIAttribute kApi{
        .uri = "friends/acceptInvite",
        .description = "Accept friendship invitation",
    };
    // Stays 0 until the caller sets it; nothing in this type checks that it was set.
    qint64 FriendUserId = 0;

    TESSARO_REQUEST(RequestAcceptFriendshipInvite, Renamed("friendUserId", FriendUserId))
};

struct RequestDeclineFriendshipInvite : CacheableRequest<Response> {
    static constexpr APIAttribute kApi{
        .uri = "friends/declineInvite",
        .description = "Decline friendship invitation",
    };
    qint64 FriendUserId = 0;

    TESSARO_REQUEST(RequestDeclineFriendshipInvite, Renamed("friendUserId", FriendUserId))
};

struct RequestTerminateFriendship : CacheableRequest<Response> {
    static constexpr APIAttribute kApi{
        .uri = "friends/terminateFriendship",
        .description = "Terminate friendship",
    };
    qint64 FriendUserId = 0;

    TESSARO_REQUEST(RequestTerminateFriendship, Renamed("friendUserId", FriendUserId))
};

struct RequestListFriends : CacheableRequest<CacheableFriendshipList> {
    static constexpr APIAttribute kApi{
        .uri = "friends/listFriends",
        .description = "List friends and pending invitations sent to you as well as those sent from you",
    };

    // No members are listed, because the request takes no parameters of its own.
    TESSARO_REQUEST(RequestListFriends)
};

struct RequestCheckOnlineStatusForUsers : CacheableRequest<OnlineStatusResponse> {
    static constexpr APIAttribute kApi{
        .uri = "friends/checkOnlineStatus",
        .description = "Check online status for a list of userIds",
    };
    // Takes many ids in one request, unlike the single id of the friendship calls.
    List<qint64> FriendsToCheck;

    TESSARO_REQUEST(RequestCheckOnlineStatusForUsers, Renamed("friendsToCheck", FriendsToCheck))
};

} // namespace FriendRequests

} // namespace TessaroConnector
