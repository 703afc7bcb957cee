#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "gameserver/api/Methods.h"
#include "gameserver/model/configuration/GameConfiguration.h"
#include "gameserver/model/users/VorlexSessionUser.h"
#include "gameserver/model/users/VorlexUser.h"

#include <QStringList>

namespace Vantorra {

/// The player's account: who is logged in, their progress and belongings, and the people they know.
class UserMethods : public Methods {
public:
    using PlayerReceiver = RequestReceiver<VorlexSessionUser>;

    static constexpr int kAllLanguages = -1;

    // The player.

    static void Init();

    /// Null while there is none. After a restart the player is there before the session is.
    [[nodiscard]] static std::shared_ptr<VorlexSessionUser> Player();
    static void SetPlayer(std::shared_ptr<VorlexSessionUser> player);

    /// There is a live session.
    [[nodiscard]] static bool IsLoggedIn();

    /// Takes a fresh copy of the player: holds it, caches it and tells the listeners of both events.
    static void OnLogin(const std::shared_ptr<VorlexSessionUser>& response);

    /// Once a player and the levels are known, registering tells every listener, not only the new one.
    static void RegisterUserProgressRefreshedListener(Engine::Callback<UserProgress> action);
    static void UnregisterUserProgressRefreshedListener(const QObject* owner);

    /// While there is a session, registering tells every listener, not only the new one.
    static void RegisterUserLoggedInListener(Engine::Callback<std::shared_ptr<VorlexSessionUser>> action);
    static void UnregisterUserLoggedInListener(const QObject* owner);

    /// Reads the player again, whom another of the player's devices may have changed: what the account owns, its
    /// name and picture. The answer becomes the player, and the name is the one to log in with next time.
    static void ReadPlayer(const PlayerReceiver& receiver = {});
    /// Raised when the player has been read again.
    [[nodiscard]] static Engine::Event<>& PlayerReadEvent();

    /// Takes the progress from the answer to a played round, when given one, and announces the player's progress.
    static void OnUpdateUserProgress(const std::shared_ptr<Response>& response = nullptr);

    // Level and experience.

    [[nodiscard]] static int GetCurrentLevelNumber();
    [[nodiscard]] static GameLevelConfiguration GetCurrentLevel();
    /// The last level once that is reached.
    [[nodiscard]] static GameLevelConfiguration GetNextLevel();
    [[nodiscard]] static int GetCurrentLevelUpExperience();
    [[nodiscard]] static int GetCurrentExperience();
    /// Never on the last level.
    [[nodiscard]] static bool WillLevelUp(int addedXP);

    /// Counts a round's experience ahead of the server; the level rises by at most one. Announces nothing.
    static void AddExperienceLocally(int addedXP);

    // Inventory, tests and ads.

    [[nodiscard]] static bool HasInventory(const QString& inventoryName);
    [[nodiscard]] static bool HasInventory(GameFeature feature);
    static void AddLocallyToInventory(const TessaroConnector::CommerceProduct& product);

    [[nodiscard]] static bool AllowAds();
    [[nodiscard]] static bool InABTest(const QString& name, const QString& testGroup);
    [[nodiscard]] static bool InTeamPlayABTest();
    [[nodiscard]] static bool InAdsDisabledABTest();

    // What the device remembers.

    [[nodiscard]] static int launchCount();
    static void SetLaunchCount(int count);
    static void IncrementLaunchCount();

    [[nodiscard]] static bool CanAutologin();
    /// A user name is stored, but the credential store has neither a password hash nor a token for it, as when the
    /// store's file was damaged.
    [[nodiscard]] static bool HasLostCredentials();
    /// Part of an account is stored, but no name that can log in with it: its credentials were lost, or its name was,
    /// as when the preferences were damaged while the credential store still holds the password hash.
    [[nodiscard]] static bool HasLostAutoLogin();
    [[nodiscard]] static OptionalText GetAutoLoginUsername();
    /// The hash, never the password itself.
    [[nodiscard]] static OptionalText GetAutoLoginPassword();
    [[nodiscard]] static QString GetAutoLoginAccesstoken();
    static void UpdateAutoLogin(const TessaroConnector::SessionUser& response);
    static void SetAutoLoginUsername(const QString& username);
    static void SetAutoLoginAccessToken(const QString& accessToken);

    // The account.

    /// Asks for an account that was used on this device, without logging in to it.
    static void DeviceLogin(const PlayerReceiver& receiver);
    static void AutoLogin(const PlayerReceiver& receiver = {});
    static void LoginWithUsername(const QString& username, const QString& password, const PlayerReceiver& receiver);
    static void LoginWithFacebook(const QString& facebookUserId, const QString& facebookAccessToken,
                                  const PlayerReceiver& receiver);
    static void RegisterUser(const QString& username, const QString& password, const OptionalText& email,
                             const PlayerReceiver& receiver);
    static void RegisterUsernameToFacebook(const QString& username, const QString& facebookUserId,
                                           const QString& facebookAccessToken, const PlayerReceiver& receiver);
    [[nodiscard]] static QString CreateFacebookHashedPass(const QString& facebookUserId);
    static void RequestResetPassword(const QString& email, const PlayerReceiver& receiver);
    static void RegisterPushId(const QString& pushId, const PlayerReceiver& receiver);

    /// `user` is the player after a change, or an edited copy. The receiver gets that object back.
    static void UpdateUser(const std::shared_ptr<VorlexSessionUser>& user, const PlayerReceiver& receiver);
    /// `user` needs to carry no more than the id and the new name. The receiver gets that object back.
    static void UpdateUsername(const std::shared_ptr<VorlexSessionUser>& user, const PlayerReceiver& receiver);

    static void BlockUser(const std::shared_ptr<TessaroConnector::User>& user, const PlayerReceiver& receiver);
    static void UnblockUser(const std::shared_ptr<TessaroConnector::User>& user, const PlayerReceiver& receiver);

    /// Forgets the player with their unanswered requests, the whole store, and every preference and credential.
    static void Logout();

    // Other people.

    static void GetFacebookUsersById(const QStringList& facebookIds, int language,
                                     const RequestReceiver<VorlexUserList>& receiver);
    static void GetFacebookUsersById(const QStringList& facebookIds, const RequestReceiver<VorlexUserList>& receiver);

    /// Returns the cached list, or null, and hands the server's to the receiver later.
    static std::shared_ptr<VorlexUserList> GetMyVorlexFriends(int language,
                                                              const RequestReceiver<VorlexUserList>& receiver);
    [[nodiscard]] static std::shared_ptr<VorlexUserList> GetMyVorlexFriendsFromCache(int language);

    static void AddFriend(qint64 userId, const RequestReceiver<VorlexUser>& receiver);
    static void RemoveFriend(qint64 userId, const RequestReceiver<VorlexUser>& receiver);
    static void FindFriend(const QString& username, const RequestReceiver<VorlexUser>& receiver);

    /// Without a player the receiver is never called.
    static void GetBlockedUsers(const RequestReceiver<TessaroConnector::UserList>& receiver);
};

} // namespace Vantorra
