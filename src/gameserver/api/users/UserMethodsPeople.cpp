// The account API's requests about other players.

#include "gameserver/api/users/PeopleRequests.h"
#include "gameserver/api/users/UserMethods.h"

namespace Vantorra {

void UserMethods::GetFacebookUsersById(const QStringList& facebookIds, int language,
                                       const RequestReceiver<VorlexUserList>& receiver)
{
    RequestVorlexFacebookUsersById request;
    request.facebookIds = std::vector(facebookIds.begin(), facebookIds.end());
    request.gameLanguage = language;
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void UserMethods::GetFacebookUsersById(const QStringList& facebookIds, const RequestReceiver<VorlexUserList>& receiver)
{
    GetFacebookUsersById(facebookIds, kAllLanguages, receiver);
}

std::shared_ptr<VorlexUserList> UserMethods::GetMyVorlexFriends(int language,
                                                                const RequestReceiver<VorlexUserList>& receiver)
{
    auto cached = GetMyVorlexFriendsFromCache(language);
    RequestFriendList request;
    request.gameLanguage = language;
    request.CopyCacheKeys(cached);
    const auto cacheAndPassOn = [language, receiver](const std::shared_ptr<VorlexUserList>& answer) {
        answer->Language = language;
        const auto friends = Cache().DoCache(answer);
        receiver(friends ? friends : answer, nullptr);
    };
    Send(std::move(request), cacheAndPassOn, receiver);
    return cached;
}

std::shared_ptr<VorlexUserList> UserMethods::GetMyVorlexFriendsFromCache(int language)
{
    auto friends = Cache().GetCacheEntry<VorlexUserList>(language);
    // The language is not in the stored file.
    if (friends)
        friends->Language = language;
    return friends;
}

void UserMethods::AddFriend(qint64 userId, const RequestReceiver<VorlexUser>& receiver)
{
    RequestAddFriend request;
    request.user = VorlexUser::WithId(userId);
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void UserMethods::RemoveFriend(qint64 userId, const RequestReceiver<VorlexUser>& receiver)
{
    RequestRemoveFriend request;
    request.user = VorlexUser::WithId(userId);
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void UserMethods::FindFriend(const QString& username, const RequestReceiver<VorlexUser>& receiver)
{
    RequestFindFriend request;
    request.user = std::make_shared<VorlexUser>();
    request.user->username = username;
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

void UserMethods::GetBlockedUsers(const RequestReceiver<TessaroConnector::UserList>& receiver)
{
    const auto player = Player();
    if (!player)
        return;
    RequestReadUsers request;
    auto& userIds = request.userIds.Edit();
    for (const qint64 userId : player->blockedUsers)
        userIds.push_back(QString::number(userId));
    QueueExecutor().QueueRequest(std::move(request), receiver);
}

} // namespace Vantorra
