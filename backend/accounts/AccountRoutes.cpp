/*
 * These handlers log players in, register them, reset passwords and edit accounts. Each reads the
 * `user` object of the body and works on a copy of the stored `User`, which counts only once
 * `Users::Save` has run, so a refusal thrown earlier leaves the account as it was. The ways to log
 * in, registration included, end in `LogIn`, which saves, starts a session and returns the player.
 * The routes open to anyone serve senders who have no session yet; the two updates find their user
 * by `request.userId`.
 */
#include "backend/Routes.h"

#include "backend/accounts/Passwords.h"
#include "backend/accounts/Sessions.h"
#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Secrets.h"
#include "backend/core/World.h"
#include "backend/wire/Router.h"
#include "game/rules/UserNames.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

constexpr std::size_t kMaxNameSize = 128;
constexpr std::size_t kMaxSocialTokenSize = 4096;
constexpr std::size_t kSuggestedNames = 3;
constexpr int kAvatarsPerSet = 35;

/// Each fits the room of a name, keeps to the rule and passes for no one's.
Json FreeNamesLike(World& world, const std::string& name)
{
    Json names = Json::array();
    // Suffixes are tried from 2 upwards: if the name with 3 is taken, the suggestions carry 2, 4
    // and 5. The loop ends only when three candidates pass, and `Rename` comes here only with a
    // name that is itself allowed.
    for (int suffix = 2; names.size() < kSuggestedNames; ++suffix) {
        const std::string candidate = Vorlex::UserNames::WithNumber(name, suffix, kMaxNameSize);
        if (Vorlex::UserNames::IsAllowed(candidate) && !Users::FindNamesake(world, candidate))
            names.push_back(candidate);
    }
    return names;
}

// Changes only the object; the caller saves it. A user being registered still has an empty name,
// so without the test for emptiness an empty name would count as unchanged and slip past the rule.
void Rename(World& world, User& user, const Fields& sent)
{
    const std::string name = sent.Text("username", kMaxNameSize);
    // A name held from before the rule stays as it is.
    if (!name.empty() && name == user.name)
        return;
    // The app's forms say why before they send a name; this is for any other sender.
    if (!Vorlex::UserNames::IsAllowed(name))
        throw ApiError(ApiError::kBadRequest, "the user name does not show, hides a space or mixes scripts");
    // The user's own id is left out of the search, so that a player can change the case of their
    // own name. The suggestions travel in the error as a JSON array written out as text.
    if (Users::FindNamesake(world, name, user.id))
        throw ApiError(ApiError::kUserAlreadyExists, FreeNamesLike(world, name).dump());
    user.name = name;
}

std::string SocialToken(const Fields& sent)
{
    return sent.Text("facebookAccessToken", kMaxSocialTokenSize);
}

/// The social network is a stand-in too, and cannot be asked whose token this is: any token vouches for the id.
void RememberSocialToken(User& user, const Fields& sent)
{
    // An account without a password is refused as well, as a sample player has none. `Register`
    // must therefore set the password before it calls this.
    if (SocialToken(sent).empty() || user.sealedPassword.empty())
        throw ApiError(ApiError::kWrongPassword);
    user.socialTokenDigest = Secrets::Digest(SocialToken(sent));
}

// Saving comes first because the callers have changed only their copy, and a newly registered user
// has no row at all until now.
Json LogIn(World& world, const User& user, const Fields& sent)
{
    Users::Save(world, user);
    return PlayerView(world, user, Sessions::Start(world, user.id, sent.Text("deviceId")));
}

Json LookUpDevice(World& world, const Request& request)
{
    const auto user = Sessions::LastUserOf(world, request.body.Object("user").Text("deviceId"));
    if (!user)
        throw ApiError(ApiError::kUserNotFound);
    return PlayerView(world, Users::Get(world, *user), {});
}

Json LogInByName(World& world, const Request& request)
{
    const Fields sent = request.body.Object("user");
    auto user = Users::FindByName(world, sent.Text("username"));
    if (!user)
        throw ApiError(ApiError::kUnknownUsername);
    // Either proof is enough: the password, or the social token whose digest was remembered last.
    // `Accept` may change `user` by taking over a mailed password, and `LogIn` then saves that.
    if (!Passwords::Accept(world, *user, sent.Text("password"))
        && !Secrets::Equal(Secrets::Digest(SocialToken(sent)), user->socialTokenDigest))
        throw ApiError(ApiError::kWrongPassword);
    return LogIn(world, *user, sent);
}

Json LogInBySocialId(World& world, const Request& request)
{
    const Fields sent = request.body.Object("user");
    auto user = Users::FindBySocialId(world, sent.Text("facebookId"));
    if (!user)
        throw ApiError(ApiError::kUnknownUsername);
    // The new digest replaces the old one, so `LogInByName` accepts only the latest token from now
    // on.
    RememberSocialToken(*user, sent);
    return LogIn(world, *user, sent);
}

Json Register(World& world, const Request& request)
{
    const Fields sent = request.body.Object("user");
    // Told that the user exists, the app would try one suggested name after another, without end.
    if (Users::FindBySocialId(world, sent.Text("facebookId")))
        return LogInBySocialId(world, request);

    // The id is not reserved until the user is saved. That is enough, because the whole request
    // runs in one transaction under the service's lock.
    User user{
        .id = Users::NextPersonId(world),
        .email = sent.Text("email"),
        .socialId = sent.Text("facebookId"),
        .avatarId = world.Roll(1, kAvatarsPerSet),
        .inventory = {Catalogue::kBasicBottle},
    };
    // Name, password and token are checked on the object alone, so a refusal at any of these steps
    // leaves no half-made account behind.
    Rename(world, user, sent);
    if (sent.Text("password").empty())
        throw ApiError(ApiError::kWrongPassword);
    Passwords::Set(world, user, sent.Text("password"));
    if (!user.socialId.empty()) {
        user.useSocialImage = true;
        RememberSocialToken(user, sent);
    }
    return LogIn(world, user, sent);
}

Json ResetPassword(World& world, const Request& request)
{
    const std::string typed = request.body.Object("user").Text("email");
    // The typed text may be an address or a name. An address wins, and every account that shares
    // it gets its own mail: two accounts, two passwords. The name counts only when no account has
    // that address.
    std::vector<User> users = Users::WithEmail(world, typed);
    if (auto named = Users::FindByName(world, typed); named && users.empty())
        users.push_back(std::move(*named));
    if (users.empty())
        throw ApiError(ApiError::kUserNotFound);

    for (User& user : users) {
        // Only an account found by name can get here without an address, since `WithEmail` never
        // matches an empty one.
        if (user.email.empty())
            throw ApiError(ApiError::kUserHasNoEmail);
        Passwords::MailNewOne(world, user);
        Users::Save(world, user);
    }
    return Json::object();
}

void LinkSocialId(World& world, User& user, const std::string& socialId)
{
    // Linking the id that the player already holds is no conflict. The caller has ruled out an
    // empty id.
    if (const auto holder = Users::FindBySocialId(world, socialId); holder && holder->id != user.id)
        throw ApiError(ApiError::kWrongUser, "the social account belongs to another player");
    user.socialId = socialId;
}

/// The app sends the whole player. Only what the account screen edits is taken: progress and inventory are ours.
Json UpdateUser(World& world, const Request& request)
{
    const Fields sent = request.body.Object("user");
    User user = Users::Get(world, request.userId);
    // The avatar and the image flag are taken from every request. The address changes only when it
    // is sent, and may then be emptied, while an empty password or social id means no change.
    user.avatarId = sent.Count("avatarId");
    user.useSocialImage = sent.Flag("useFacebookImage");
    if (sent.Has("email"))
        user.email = sent.Text("email");
    if (const std::string hash = sent.Text("password"); !hash.empty())
        Passwords::Set(world, user, hash);
    if (const std::string socialId = sent.Text("facebookId"); !socialId.empty())
        LinkSocialId(world, user, socialId);
    Users::Save(world, user);
    return PlayerView(world, user, request.body.Text("session"));
}

// The only way to rename an existing account: `UpdateUser` ignores a `username` sent to it.
Json UpdateUsername(World& world, const Request& request)
{
    User user = Users::Get(world, request.userId);
    Rename(world, user, request.body.Object("user"));
    Users::Save(world, user);
    return PlayerView(world, user, request.body.Text("session"));
}

} // namespace

void AddAccountRoutes(Router& router)
{
    router.Add("user/device", LookUpDevice, Router::Access::Anyone);
    router.Add("user/login", LogInByName, Router::Access::Anyone);
    router.Add("user/loginFacebookUser", LogInBySocialId, Router::Access::Anyone);
    router.Add("user/register", Register, Router::Access::Anyone);
    router.Add("user/resetPassword", ResetPassword, Router::Access::Anyone);
    router.Add("user/updateUser", UpdateUser);
    router.Add("user/updateUsername", UpdateUsername);
}

} // namespace Backend
