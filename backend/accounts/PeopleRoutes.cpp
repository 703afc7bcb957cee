/*
 * Players look each other up here and keep their lists of friends and blocked users. Changes to
 * those lists go through `ChangeRelation`, which checks both users and saves the sender, and the
 * answers are built from `PublicView` or, after blocking and unblocking, from the sender's own
 * `PlayerView`. Lookups of several users skip those not found, while a lookup of one user refuses
 * the request.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Text.h"
#include "backend/wire/Caching.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

constexpr int kAllLanguages = -1;

std::optional<int> RankingLanguage(const Request& request)
{
    // This value is caught before the field is read as a language. Without a language,
    // `PublicView` ranks a user in their most played one.
    if (request.body.Number("gameLanguage") == kAllLanguages)
        return std::nullopt;
    return request.body.Language("gameLanguage");
}

/// Applies `change` to the sender and the other user whom the request names, and returns that other user.
User ChangeRelation(World& world, const Request& request, const std::function<void(User& player, UserId other)>& change)
{
    // `Get` refuses an unknown user, so no id without an account enters a list. Only the sender's
    // record is changed and saved; the other is returned as it was read.
    User other = Users::Get(world, request.body.Object("user").Number("userId"));
    if (other.id == request.userId)
        throw ApiError(ApiError::kBadRequest, "that is the player's own id");
    User player = Users::Get(world, request.userId);
    change(player, other.id);
    Users::Save(world, player);
    return other;
}

// Reads the player again, so that the view shows the lists as `ChangeRelation` has just saved
// them.
Json SenderView(World& world, const Request& request)
{
    return PlayerView(world, Users::Get(world, request.userId), request.body.Text("session"));
}

Json ListFriends(World& world, const Request& request)
{
    const User player = Users::Get(world, request.userId);
    Json friends = Json::array();
    // The set runs in order of id, so the same friends are listed in the same order each time.
    for (const UserId id : player.friends) {
        // A damaged store may name a friend who is no longer there.
        if (const auto user = Users::Find(world, id))
            friends.push_back(PublicView(world, *user, RankingLanguage(request)));
    }
    const Json list = Caching::Stamped({{"users", friends}});
    // The list is built in full before it is compared, so a list the app already holds saves
    // sending but no reading.
    return Caching::IsHeld(list, request.body) ? Caching::Unchanged(list, {}) : list;
}

Json AddFriend(World& world, const Request& request)
{
    // The friends are a set, so adding one twice changes nothing and is answered like the first
    // time.
    return PublicView(world,
                      ChangeRelation(world, request, [](User& player, UserId id) { player.friends.insert(id); }));
}

Json RemoveFriend(World& world, const Request& request)
{
    return PublicView(world, ChangeRelation(world, request, [](User& player, UserId id) { player.friends.erase(id); }));
}

Json Block(World& world, const Request& request)
{
    // Blocking also ends the friendship, but only on the sender's side: the other player's list of
    // friends is untouched. Unblocking does not bring the friend back.
    ChangeRelation(world, request, [](User& player, UserId id) {
        player.blocked.insert(id);
        player.friends.erase(id);
    });
    return SenderView(world, request);
}

Json Unblock(World& world, const Request& request)
{
    ChangeRelation(world, request, [](User& player, UserId id) { player.blocked.erase(id); });
    return SenderView(world, request);
}

Json FindByName(World& world, const Request& request)
{
    const auto user = Users::FindByName(world, request.body.Object("user").Text("username"));
    // The player's own name counts as not found, in line with `ChangeRelation`, which refuses
    // their own id.
    if (!user || user->id == request.userId)
        throw ApiError(ApiError::kUserNotFound);
    return PublicView(world, *user);
}

Json ReadByIds(World& world, const Request& request)
{
    Json users = Json::array();
    for (const std::string& id : request.body.Texts("userIds")) {
        // Text that is no number becomes 0, which is nobody's id, as ids count from 1. The answer
        // can thus be shorter than the request, and an id sent twice is answered twice.
        if (const auto user = Users::Find(world, ParseNumber(id).value_or(0)))
            users.push_back(PublicView(world, *user));
    }
    return {{"user", users}};
}

Json ReadBySocialIds(World& world, const Request& request)
{
    Json users = Json::array();
    for (const std::string& id : request.body.Texts("facebookIds")) {
        // An empty id finds no one. Unlike `ReadByIds`, this ranks the users in the language that
        // the request names.
        if (const auto user = Users::FindBySocialId(world, id))
            users.push_back(PublicView(world, *user, RankingLanguage(request)));
    }
    return {{"user", users}};
}

} // namespace

void AddPeopleRoutes(Router& router)
{
    router.Add("user/friends", ListFriends);
    router.Add("user/addFriend", AddFriend);
    router.Add("user/removeFriend", RemoveFriend);
    router.Add("user/blockUser", Block);
    router.Add("user/unblockUser", Unblock);
    router.Add("user/findFriend", FindByName);
    router.Add("user/readUsers", ReadByIds);
    router.Add("user/readUsersByFacebookIds", ReadBySocialIds);
}

} // namespace Backend
