// The account API's logins, registrations and changes to the account.

#include "connector/users/AccountRequests.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "framework/core/QORUtils.h"
#include "gameserver/api/users/PeopleRequests.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/native/CredentialStore.h"
#include "platform/native/Preferences.h"

namespace Vantorra {

using namespace TessaroConnector;
using Framewell::QORUtils;

namespace {

using PlayerPtr = std::shared_ptr<VorlexSessionUser>;
using PlayerReceiver = UserMethods::PlayerReceiver;
using OnPlayer = std::function<void(const PlayerPtr&)>;

/// A player who sits waiting at the login screen is told of a dead network after this many more tries.
constexpr int kInteractiveRetries = 2;
constexpr qint64 kUnknownUserId = -1;

template <class R>
R RequestAbout(decltype(R::user) user)
{
    R request;
    request.user = std::move(user);
    return request;
}

template <class R>
R RequestFromThisDevice(const PlayerPtr& user)
{
    user->deviceId = QORUtils::GetDeviceId();
    R request = RequestAbout<R>(user);
    request.advertisingId = QORUtils::GetAdvertisingId();
    return request;
}

PlayerPtr WithCredentials(const OptionalText& username, const OptionalText& passwordHash)
{
    auto user = std::make_shared<VorlexSessionUser>();
    user->username = username;
    user->password = passwordHash;
    return user;
}

/// The host has every session user in an answer read as the game's own.
RequestReceiver<SessionUser> Receive(OnPlayer onAnswer, const PlayerReceiver& onError)
{
    return RequestReceiver<SessionUser>::Unowned(
        [onAnswer = std::move(onAnswer), onError](const std::shared_ptr<SessionUser>& answer, const ErrorPtr& error) {
            if (error)
                onError(nullptr, error);
            else
                onAnswer(std::dynamic_pointer_cast<VorlexSessionUser>(answer));
        });
}

RequestReceiver<SessionUser> PassOn(const PlayerReceiver& receiver)
{
    return Receive([receiver](const PlayerPtr& answer) { receiver(answer, nullptr); }, receiver);
}

/// For an answer that is to become the player. One that names nobody is a failure.
RequestReceiver<SessionUser> ReceivePlayer(OnPlayer onPlayer, const PlayerReceiver& onError)
{
    const auto check = [onPlayer = std::move(onPlayer), onError](const PlayerPtr& answer) {
        if (answer && answer->userId != 0)
            onPlayer(answer);
        else
            onError(nullptr, ConnectorError::AnswerLacks("player"));
    };
    return Receive(check, onError);
}

/// Logs in and then remembers the name and the password's hash as they were sent.
RequestReceiver<SessionUser> LogInAndRemember(const PlayerPtr& sent, const PlayerReceiver& receiver)
{
    const auto logIn = [sent, receiver](const PlayerPtr& player) {
        UserMethods::OnLogin(player);
        receiver(player, nullptr);
        sent->userId = player->userId;
        UserMethods::UpdateAutoLogin(*sent);
    };
    return ReceivePlayer(logIn, receiver);
}

/// Takes the answer as the player and remembers its credentials, with the social network's token when there is one.
RequestReceiver<SessionUser> AdoptPlayer(const PlayerReceiver& receiver, const OptionalText& accessToken = {})
{
    const auto adopt = [accessToken, receiver](const PlayerPtr& player) {
        UserMethods::OnLogin(player);
        UserMethods::UpdateAutoLogin(*player);
        if (accessToken)
            UserMethods::SetAutoLoginAccessToken(*accessToken);
        receiver(player, nullptr);
    };
    return ReceivePlayer(adopt, receiver);
}

void CopyName(const User& from, User& to)
{
    to.username = from.username;
    to.userNameForTag = from.userNameForTag;
    to.userNameDigitTag = from.userNameDigitTag;
}

} // namespace

void UserMethods::DeviceLogin(const PlayerReceiver& receiver)
{
    const auto user = std::make_shared<VorlexSessionUser>();
    user->userId = kUnknownUserId;
    QueueExecutor().QueueRequest(RequestFromThisDevice<RequestDeviceLogin>(user), PassOn(receiver), true,
                                 kInteractiveRetries);
}

void UserMethods::AutoLogin(const PlayerReceiver& receiver)
{
    const OptionalText username = GetAutoLoginUsername();
    const PlayerPtr user = WithCredentials(username, GetAutoLoginPassword());
    user->facebookAccessToken = GetAutoLoginAccesstoken();
    const auto logIn = [receiver](const PlayerPtr& player) {
        OnLogin(player);
        receiver(player, nullptr);
    };
    QueueExecutor().QueueRequest(RequestFromThisDevice<RequestLogin>(user), ReceivePlayer(logIn, receiver));
}

void UserMethods::LoginWithUsername(const QString& username, const QString& password, const PlayerReceiver& receiver)
{
    const PlayerPtr user = WithCredentials(username, Encryption::Encode(password));
    QueueExecutor().QueueRequest(RequestFromThisDevice<RequestLogin>(user), LogInAndRemember(user, receiver), true,
                                 kInteractiveRetries);
}

void UserMethods::LoginWithFacebook(const QString& facebookUserId, const QString& facebookAccessToken,
                                    const PlayerReceiver& receiver)
{
    const auto user = std::make_shared<VorlexSessionUser>();
    user->facebookId = facebookUserId;
    user->facebookAccessToken = facebookAccessToken;
    QueueExecutor().QueueRequest(RequestFromThisDevice<RequestFacebookLogin>(user),
                                 AdoptPlayer(receiver, facebookAccessToken));
}

void UserMethods::RegisterUser(const QString& username, const QString& password, const OptionalText& email,
                               const PlayerReceiver& receiver)
{
    const PlayerPtr user = WithCredentials(username, Encryption::Encode(password));
    user->email = email;
    QueueExecutor().QueueRequest(RequestFromThisDevice<RequestRegister>(user), LogInAndRemember(user, receiver));
}

void UserMethods::RegisterUsernameToFacebook(const QString& username, const QString& facebookUserId,
                                             const QString& facebookAccessToken, const PlayerReceiver& receiver)
{
    const PlayerPtr user = WithCredentials(username, CreateFacebookHashedPass(facebookUserId));
    user->facebookId = facebookUserId;
    user->facebookAccessToken = facebookAccessToken;
    QueueExecutor().QueueRequest(RequestAbout<RequestRegister>(user), AdoptPlayer(receiver, facebookAccessToken));
}

QString UserMethods::CreateFacebookHashedPass(const QString& facebookUserId)
{
    return Encryption::sha1WithSalt(facebookUserId, Keys::SocialPasswordSalt());
}

void UserMethods::RequestResetPassword(const QString& email, const PlayerReceiver& receiver)
{
    const auto user = std::make_shared<VorlexSessionUser>();
    user->email = email;
    QueueExecutor().QueueRequest(RequestAbout<TessaroConnector::RequestResetPassword>(user), PassOn(receiver));
}

void UserMethods::RegisterPushId(const QString& pushId, const PlayerReceiver& receiver)
{
    if (!Player())
        return;
    const auto user = std::make_shared<VorlexSessionUser>();
    user->deviceToken = pushId;
    user->userId = Player()->userId;
    QueueExecutor().QueueRequest(RequestAbout<RequestRegisterPushId>(user), PassOn(receiver));
}

void UserMethods::ReadPlayer(const PlayerReceiver& receiver)
{
    const auto take = [receiver](const PlayerPtr& answer) {
        // A logout or another login may have come first.
        if (const PlayerPtr held = Player(); !held || held->userId != answer->userId)
            return;
        SetPlayer(answer);
        Cache().DoCache(answer);
        if (answer->username)
            SetAutoLoginUsername(*answer->username);
        PlayerReadEvent().Raise();
        OnUpdateUserProgress();
        receiver(answer, nullptr);
    };
    QueueExecutor().QueueRequest(RequestReadPlayer(), ReceivePlayer(take, receiver));
}

void UserMethods::UpdateUser(const PlayerPtr& user, const PlayerReceiver& receiver)
{
    Cache().DoCache(user);
    const auto update = [user, receiver](const PlayerPtr& answer) {
        OnLogin(answer);
        UpdateAutoLogin(*answer);
        receiver(user, nullptr);
        if (Player())
            Cache().DoCache(user);
    };
    QueueExecutor().QueueRequest(RequestAbout<RequestUpdateUser>(user), ReceivePlayer(update, receiver));
}

void UserMethods::UpdateUsername(const PlayerPtr& user, const PlayerReceiver& receiver)
{
    const auto rename = [user, receiver](const PlayerPtr& answer) {
        if (const PlayerPtr player = Player()) {
            CopyName(answer->username ? *answer : *user, *player);
            OnLogin(player);
        }
        UpdateAutoLogin(*answer);
        receiver(user, nullptr);
    };
    QueueExecutor().QueueRequest(RequestAbout<RequestUpdateUsername>(user), ReceivePlayer(rename, receiver));
}

void UserMethods::BlockUser(const std::shared_ptr<User>& user, const PlayerReceiver& receiver)
{
    QueueExecutor().QueueRequest(RequestAbout<RequestBlockUser>(user), AdoptPlayer(receiver));
}

void UserMethods::UnblockUser(const std::shared_ptr<User>& user, const PlayerReceiver& receiver)
{
    QueueExecutor().QueueRequest(RequestAbout<RequestUnblockUser>(user), AdoptPlayer(receiver));
}

void UserMethods::Logout()
{
    auto& queue = QueueExecutor();
    queue.UserId = 0;
    queue.Session.reset();
    // They would otherwise be sent, or be answered, in the next player's name.
    queue.DropRequests();

    Client().ofPlayer.Clear();
    Platform::Preferences::Get().DeleteAll();
    Platform::CredentialStore::Get().RemoveAll();
    Cache().Clear();
}

} // namespace Vantorra
