#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
#include "framework/core/Util.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/Callback.h"
#include "platform/native/SocialNetwork.h"

#include <QHash>
#include <QImage>
#include <QMap>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace Vorlex {

/// What the app knows of the player on the social network: the profile, the friends and the app requests, shared by
/// every screen that shows them. Its item is named "Facebook".
class FacebookIntegration : public Framewell::BehaviourBase, public Framewell::Singleton<FacebookIntegration> {
    Q_OBJECT
    QML_ELEMENT

public:
    using OnFacebookLoggedIn = Engine::Callback<bool>;
    using OnFacebookReceivedAllDataDone = Engine::Callback<>;
    using LoadPictureCallback = Engine::Callback<QImage>;
    using Profile = QMap<QString, QString>;
    using FriendList = std::vector<Framewell::FacebookFriend>;

    /// Consecutive failures of the profile query after which a login asks no more.
    static constexpr int kMaxProfileRetries = 3;

    static constexpr auto fieldsForMe = "fields=id,name,apprequests,locale,";
    static constexpr auto fieldsForMyFriends = "friends.limit(300).fields(name,id),";
    static constexpr auto fieldsForInvitableFriends =
        "invitable_friends.limit(300).fields(name,id,picture.type(square))";

    // What the social network answered last; none before its first answer. Shared by the whole process.
    static std::optional<std::vector<nlohmann::ordered_json>>& facebookRequests();
    static std::optional<Profile>& profile();
    static std::optional<FriendList>& facebookFriendsWithVorlex();
    static std::optional<FriendList>& facebookFriendsWithoutVorlex();
    static QStringList& facebookPermissions();
    /// The game's players among the friends; unique by social-network id.
    static std::vector<std::shared_ptr<Vantorra::VorlexUser>>& vorlexUsers();
    /// Senders of game requests, and teams of team requests, not acted on yet.
    static QStringList& facebookIdsAppRequests();
    static std::vector<qint64>& teamIdsTeamPlayAppRequests();

    /// Forgets the previous player's profile, friends, requests and permissions, so that the next one is not
    /// registered as, or linked to, them.
    static void ForgetPlayer();

    [[nodiscard]] static bool IsLoggedIn();
    /// The user id of the current access token, or an empty text.
    [[nodiscard]] static QString CurrentUserId();

    void Login(const OnFacebookLoggedIn& callback);
    void Logout();
    void GetFriendsWithVorlex();

    /// The friend whom the game is against; none for a random opponent.
    [[nodiscard]] static std::optional<Framewell::FacebookFriend> OpponentFBFriend(const Vantorra::Game& game);
    [[nodiscard]] static std::shared_ptr<Vantorra::VorlexUser> GetUserNameFromFacebookId(const QString& facebookID);

    /// Each callback runs once, at the next time all the friends' data has arrived.
    void AddReceivedAllDataDone(const OnFacebookReceivedAllDataDone& callback);
    void SetReceivedAllDataDone(const OnFacebookReceivedAllDataDone& callback);

    /// Fetches http and https addresses only. The callback hears only of success.
    void LoadPictureFromURL(const QString& url, const LoadPictureCallback& callback);

    /// Profile pictures by social-network id and size; nothing is ever evicted.
    QHash<QString, QImage> usersFBProfileImages;

    /// The game server has no account for this social user yet.
    bool userDontHaveUsername = false;

    static inline const QStringList readPermissionsDuringLogin{"public_profile", "user_friends"};
    static inline const QStringList writePermissionsDuringLogin{"publish_actions"};
    [[nodiscard]] static QString meQueryString();

protected:
    void Awake() override;
    void Start() override;

private:
    void InitCallback();
    void OnHideGame(bool isGameShown);
    void LoginCallback(const Platform::SocialNetwork::LoginResult& result);
    void OnLoggedIn();
    void AskForProfile();
    void FacebookAPICallback(const Platform::SocialNetwork::GraphResult& result);
    void ReadProfile(const QString& rawText);
    void PublishActionsGiven();
    void FacebookUsersWithVorlex(const std::shared_ptr<Vantorra::VorlexUserList>& users);
    void RemoveAppRequests();
    void TakeAppRequest(const nlohmann::ordered_json& request);
    void DeleteAppRequest(const QString& requestId);
    void LinkPlayer();
    void ReceivedAllDataDone();

    OnFacebookLoggedIn m_facebookLoginCallback;
    std::vector<OnFacebookReceivedAllDataDone> m_onFacebookReceivedAllDataDone;
    bool m_loginOnStart = false;
    bool m_hasStarted = false;
    int m_profileFailures = 0;
    QNetworkAccessManager* m_network = nullptr;
};

} // namespace Vorlex
