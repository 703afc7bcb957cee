/*
 * Signs the player in to the social network, then fetches profile, friends and app requests in one
 * query and hands them to the rest of the game. Both Login and a session found by InitCallback
 * lead to OnLoggedIn and so to that query. FacebookAPICallback stores the answer first, then looks
 * up which friends play, acts on the requests and links the player's account. The results are
 * per-run state behind static accessors, while the callbacks, login flags and failure count belong
 * to the instance. Answers arrive by callback, so a successful login does not mean that the
 * profile is there yet.
 */
#include "account/facebook/FacebookIntegration.h"

#include "account/facebook/FacebookSharing.h"
#include "account/login/FacebookLogin.h"
#include "connector/environment/Environment.h"
#include "connector/environment/FilePersistantManager.h"
#include "connector/json/JsonReader.h"
#include "framework/core/Debug.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Scene.h"
#include "shop/canvas/FacebookPayments.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace Vorlex {

using Framewell::Debug;
using Framewell::Util;
using Platform::SocialNetwork;
using Vantorra::UserMethods;
using Json = nlohmann::ordered_json;

namespace {

// Holds what is known of one player in a single value, so that ForgetPlayer can reset it with one
// assignment. A field added here is forgotten along with the rest.
struct Shared {
    std::optional<std::vector<Json>> facebookRequests;
    std::optional<FacebookIntegration::Profile> profile;
    std::optional<FacebookIntegration::FriendList> friendsWithVorlex;
    std::optional<FacebookIntegration::FriendList> friendsWithoutVorlex;
    QStringList permissions;
    std::vector<std::shared_ptr<Vantorra::VorlexUser>> vorlexUsers;
    QStringList idsAppRequests;
    std::vector<qint64> teamIdsAppRequests;
};

Engine::PerRun<Shared> s_shared;

SocialNetwork* Sdk()
{
    return SocialNetwork::Find();
}

/// An id from outside, made safe to stand as one segment of a Graph path.
QString PathSegment(const QString& id)
{
    // A slash in the id becomes %2F, so it cannot start another segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Gives a member as text whether the JSON holds it as a string or as a whole number, since ids may
// come as either. A missing member, a value of another type or an `object` that is no object gives
// none.
std::optional<QString> TextAt(const Json& object, const char* member)
{
    if (!object.is_object() || !object.contains(member))
        return std::nullopt;
    const Json& value = object.at(member);
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Tested before the signed case because is_number_integer() is true for unsigned numbers too:
    // read as qint64, 18446744073709551615 would become -1.
    if (value.is_number_unsigned())
        return QString::number(value.get<quint64>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    return std::nullopt;
}

} // namespace

std::optional<std::vector<Json>>& FacebookIntegration::facebookRequests()
{
    return s_shared->facebookRequests;
}

std::optional<FacebookIntegration::Profile>& FacebookIntegration::profile()
{
    return s_shared->profile;
}

std::optional<FacebookIntegration::FriendList>& FacebookIntegration::facebookFriendsWithVorlex()
{
    return s_shared->friendsWithVorlex;
}

std::optional<FacebookIntegration::FriendList>& FacebookIntegration::facebookFriendsWithoutVorlex()
{
    return s_shared->friendsWithoutVorlex;
}

QStringList& FacebookIntegration::facebookPermissions()
{
    return s_shared->permissions;
}

std::vector<std::shared_ptr<Vantorra::VorlexUser>>& FacebookIntegration::vorlexUsers()
{
    return s_shared->vorlexUsers;
}

QStringList& FacebookIntegration::facebookIdsAppRequests()
{
    return s_shared->idsAppRequests;
}

std::vector<qint64>& FacebookIntegration::teamIdsTeamPlayAppRequests()
{
    return s_shared->teamIdsAppRequests;
}

void FacebookIntegration::ForgetPlayer()
{
    *s_shared = {};
    // This flag and the one below live outside Shared, so the assignment above does not reach
    // them.
    FacebookSharing::PublishActions() = false;
    if (FacebookIntegration* facebook = Instance())
        facebook->userDontHaveUsername = false;
}

QString FacebookIntegration::meQueryString()
{
    // The first two constants end in a comma and the last does not, so their order matters:
    // together they form one `fields=` list.
    return QString("/me?") + fieldsForMe + fieldsForMyFriends + fieldsForInvitableFriends;
}

bool FacebookIntegration::IsLoggedIn()
{
    return Sdk() && Sdk()->IsInitialized() && Sdk()->IsLoggedIn();
}

QString FacebookIntegration::CurrentUserId()
{
    const auto token = Sdk() ? Sdk()->CurrentAccessToken() : std::nullopt;
    return token ? token->userId : QString();
}

void FacebookIntegration::Awake()
{
    BehaviourBase::Awake();
    SocialNetwork* sdk = Sdk();
    if (!sdk)
        return;
    // An SDK that is already initialised is only activated. InitCallback does not run then, so no
    // profile query starts from here.
    if (sdk->IsInitialized())
        sdk->ActivateApp();
    else
        sdk->Init({this, &FacebookIntegration::InitCallback}, {this, &FacebookIntegration::OnHideGame});
}

void FacebookIntegration::InitCallback()
{
    if (!Sdk()->IsInitialized()) {
        Debug::Log("Failed to Initialize the Facebook SDK");
        return;
    }
    Sdk()->ActivateApp();
    // A session kept from earlier goes straight to the profile query, without a call to Login and
    // without its callback.
    if (Sdk()->IsLoggedIn())
        OnLoggedIn();
}

void FacebookIntegration::OnHideGame(bool isGameShown)
{
    // The engine has no time scale; the round clock pauses itself when the app loses focus.
    Debug::Log(isGameShown ? "The game shows again" : "The social network covers the game");
}

void FacebookIntegration::Start()
{
    m_hasStarted = true;
    // Carries out a login that was asked for before Start. The exchange clears the flag, so that
    // it happens once.
    if (!std::exchange(m_loginOnStart, false))
        return;
    if (IsLoggedIn())
        m_facebookLoginCallback(true);
    else if (Sdk())
        Sdk()->LogInWithReadPermissions(readPermissionsDuringLogin, {this, &FacebookIntegration::LoginCallback});
}

void FacebookIntegration::Login(const OnFacebookLoggedIn& callback)
{
    Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiShown, "FBLoginStarted");
    // Only one caller is remembered: a second Login before the first has been answered replaces
    // its callback.
    m_facebookLoginCallback = callback;
    if (!m_hasStarted || !IsEnabled()) {
        m_loginOnStart = true;
        return;
    }
    // From here on the callback may run before Login returns, with true for an existing session or
    // false when the SDK is not ready.
    if (IsLoggedIn()) {
        m_facebookLoginCallback(true);
        return;
    }
    if (!Sdk() || !Sdk()->IsInitialized()) {
        Debug::Log("User cancelled login");
        m_facebookLoginCallback(false);
        return;
    }
    Sdk()->LogInWithReadPermissions(readPermissionsDuringLogin, {this, &FacebookIntegration::LoginCallback});
}

void FacebookIntegration::Logout()
{
    if (Sdk())
        Sdk()->LogOut();
}

void FacebookIntegration::LoginCallback(const SocialNetwork::LoginResult& result)
{
    const auto token = Sdk()->CurrentAccessToken();
    // A login counts only if it left a token behind, even when the result names no error.
    if (result.cancelled || !result.error.isEmpty() || !token) {
        Debug::Log("User cancelled login");
        m_facebookLoginCallback(false);
        return;
    }
    Debug::Log("Logged in as social-network user " + token->userId);
    for (const QString& permission : token->permissions) {
        Debug::Log("Granted: " + permission);
        // Permissions add up over logins until ForgetPlayer. A repeated one does no harm to
        // PublishActionsGiven, which only asks whether the list contains it.
        facebookPermissions().push_back(permission);
    }
    // The query is under way, but need not be answered, when the callback below hears of success.
    // Code that needs the friends' data waits through AddReceivedAllDataDone.
    OnLoggedIn();
    m_facebookLoginCallback(true);
}

void FacebookIntegration::OnLoggedIn()
{
    Debug::Log("Facebook - OnLoggedIn");
    // Each login starts with a full number of tries.
    m_profileFailures = 0;
    AskForProfile();
    // In the network's canvas, coins are paid through the network in the player's own currency.
    if (!TessaroConnector::Environment::IsMobile()) {
        if (auto* payments = Engine::GetComponent<FacebookPayments>(Item())) {
            payments->GetUserCurrency();
            payments->GetPackagePrices();
        }
    }
}

void FacebookIntegration::AskForProfile()
{
    Sdk()->Api(meQueryString(), SocialNetwork::Method::Get, {}, {this, &FacebookIntegration::FacebookAPICallback});
}

void FacebookIntegration::FacebookAPICallback(const SocialNetwork::GraphResult& result)
{
    Debug::Log("Facebook - FacebookAPICallback");
    if (!result.error.isEmpty()) {
        Util::LogError(result.error);
        // Asks again at once after the first and second failure in a row and gives up at the
        // third, so a login sends at most three queries.
        if (++m_profileFailures < kMaxProfileRetries)
            AskForProfile();
        return;
    }
    m_profileFailures = 0;
    // The parsers may throw on a malformed answer. The steps below work on what ReadProfile
    // stores, so they are left out then, and the query is not repeated.
    try {
        ReadProfile(result.rawText);
    } catch (const std::exception& exception) {
        Debug::LogException(exception);
        return;
    }
    PublishActionsGiven();
    GetFriendsWithVorlex();
    RemoveAppRequests();
    LinkPlayer();
}

void FacebookIntegration::ReadProfile(const QString& rawText)
{
    // Read whole before anything is replaced, so that a malformed answer leaves the lists as they were.
    Profile newProfile = Util::DeserializeJSONProfile(rawText);
    FriendList friends = Util::DeserializeJSONFriends(rawText);
    FriendList invitable = Util::DeserializeJSONInvitableFriends(rawText);
    const Json requests = Util::DeserializeJSONFacebookRequests(rawText);

    // Replaced before the login screen is told, so that a name read from the profile is the new
    // one. The friend lists are still the old ones at that moment.
    profile() = std::move(newProfile);
    if (userDontHaveUsername) {
        if (FacebookLogin* login = FacebookLogin::Find())
            login->SetUsernameFromFBName();
    }
    Debug::Log(QString("Facebook - result.Text: %1 characters").arg(rawText.size()));
    facebookFriendsWithVorlex() = std::move(friends);
    facebookFriendsWithoutVorlex() = std::move(invitable);
    // A null gives an empty list here, which is not the same as none: it means that the network
    // answered and had no requests.
    facebookRequests() = std::vector<Json>(requests.begin(), requests.end());
}

void FacebookIntegration::PublishActionsGiven()
{
    // Only ever turns the flag on; ForgetPlayer is what turns it off.
    for (const QString& permission : writePermissionsDuringLogin) {
        if (facebookPermissions().contains(permission))
            FacebookSharing::PublishActions() = true;
    }
}

void FacebookIntegration::GetFriendsWithVorlex()
{
    // Before the first answer there is nobody to look up either.
    if (!facebookFriendsWithVorlex() || facebookFriendsWithVorlex()->empty()) {
        // No lookup follows, so those who wait for the data are told now; otherwise they would go
        // on waiting.
        ReceivedAllDataDone();
        return;
    }
    QStringList ids;
    for (const auto& person : *facebookFriendsWithVorlex())
        ids.push_back(person.id);
    UserMethods::GetFacebookUsersById(
        ids, {this, [this](const std::shared_ptr<Vantorra::VorlexUserList>& users, const auto&) {
                  FacebookUsersWithVorlex(users);
              }});
}

// Adds the players found among the friends to vorlexUsers(). A lookup that failed, with no
// `users`, adds none but still ends the wait of the registered callbacks.
void FacebookIntegration::FacebookUsersWithVorlex(const std::shared_ptr<Vantorra::VorlexUserList>& users)
{
    if (users) {
        // The answer may carry the players in either of two lists; `user` is taken unless it is
        // empty.
        const auto& found = users->user.empty() ? users->users : users->user;
        const std::vector<std::shared_ptr<Vantorra::VorlexUser>> lastFirst(found.begin(), found.end());
        // Walked from the back, so players A, B and C are stored as C, B, A, and of two entries
        // with the same social-network id the later one is kept. A player already stored wins over
        // a new entry and is not refreshed.
        for (auto player = lastFirst.rbegin(); player != lastFirst.rend(); ++player) {
            if (!*player)
                continue;
            const bool isKnown =
                std::ranges::any_of(vorlexUsers(), [&](const std::shared_ptr<Vantorra::VorlexUser>& user) {
                    return user->facebookId == (*player)->facebookId;
                });
            if (!isKnown)
                vorlexUsers().push_back(*player);
        }
    }
    ReceivedAllDataDone();
}

void FacebookIntegration::AddReceivedAllDataDone(const OnFacebookReceivedAllDataDone& callback)
{
    m_onFacebookReceivedAllDataDone.push_back(callback);
}

void FacebookIntegration::SetReceivedAllDataDone(const OnFacebookReceivedAllDataDone& callback)
{
    // Drops the callbacks still waiting, where AddReceivedAllDataDone keeps them.
    m_onFacebookReceivedAllDataDone = {callback};
}

void FacebookIntegration::ReceivedAllDataDone()
{
    // The list is emptied before the first call. Each callback thus runs once, and one that
    // registers again waits for the next round without disturbing this loop.
    for (const auto& callback : std::exchange(m_onFacebookReceivedAllDataDone, {}))
        callback();
}

// Sorts the requests into the two waiting lists, deletes them at the network, then acts on the
// lists if a player is signed in to the game.
void FacebookIntegration::RemoveAppRequests()
{
    for (const Json& request : facebookRequests().value_or(std::vector<Json>{})) {
        TakeAppRequest(request);
        // Deleted whether or not its data made sense, so that the next profile query does not
        // bring it again. A request without an id cannot be deleted.
        if (const auto id = TextAt(request, "id"))
            DeleteAppRequest(*id);
    }
    // Without a player the ids stay in the list for a later call. The requests may be gone from
    // the network by then, so this list is the only record of them.
    if (!facebookIdsAppRequests().isEmpty() && UserMethods::Player()) {
        Vantorra::GameMethods::AutoCreateGame(facebookIdsAppRequests(),
                                              TessaroConnector::FilePersistantManager::GetCurrentLanguage());
        facebookIdsAppRequests().clear();
    }
    if (!teamIdsTeamPlayAppRequests().empty() && UserMethods::Player()) {
        Vantorra::TeamplayMethods::AutoJoinTeam(teamIdsTeamPlayAppRequests());
        teamIdsTeamPlayAppRequests().clear();
    }
}

// Queues one request by its data, which is JSON inside a text. {"teamplay":true,"teamId":42} adds
// team 42; {"teamplay":false} adds the id of the sender, found under "from".
void FacebookIntegration::TakeAppRequest(const Json& request)
{
    // Anyone can send a request, so data of any other shape is passed over.
    const auto text = TextAt(request, "data");
    // With exceptions turned off, a malformed text parses to a discarded value, which fails the
    // is_object() test below just as the null for a missing text does.
    const Json data = text ? Json::parse(text->toStdString(), nullptr, false) : Json();
    if (!data.is_object() || !data.contains("teamplay") || !data.at("teamplay").is_boolean())
        return;
    if (data.at("teamplay").get<bool>()) {
        // A number beyond 64 signed bits is no team's id.
        const auto teamId = data.contains("teamId") && data.at("teamId").is_number_integer()
            ? TessaroConnector::WholeNumber(data.at("teamId"))
            : std::nullopt;
        if (teamId)
            teamIdsTeamPlayAppRequests().push_back(*teamId);
    } else if (const auto sender = request.contains("from") ? TextAt(request.at("from"), "id") : std::nullopt) {
        facebookIdsAppRequests().push_back(*sender);
    }
}

void FacebookIntegration::DeleteAppRequest(const QString& requestId)
{
    // The outcome is only logged; a failed deletion is not tried again here.
    const auto onAnswer = [](const SocialNetwork::GraphResult& result) {
        if (result.error.isEmpty())
            Debug::Log("Delete successful");
        else
            Util::LogError(result.error);
    };
    Sdk()->Api("/" + PathSegment(requestId), SocialNetwork::Method::Delete, {}, {this, onAnswer});
}

// Ties the game account to the social one when the account has no link yet; an existing link is
// never overwritten. It reads the profile unchecked, so it must run after ReadProfile has stored
// one.
void FacebookIntegration::LinkPlayer()
{
    const auto player = UserMethods::Player();
    if (!player || player->facebookId || !profile()->contains("id"))
        return;
    // Set on the local player at once, before the server has answered the update.
    player->facebookId = profile()->value("id");
    UserMethods::UpdateUser(player, {});
}

std::optional<Framewell::FacebookFriend> FacebookIntegration::OpponentFBFriend(const Vantorra::Game& game)
{
    const auto opponent = game.Opponent();
    if (game.randomOpponent || !facebookFriendsWithVorlex() || !opponent || !opponent->facebookId)
        return std::nullopt;
    const auto& friends = *facebookFriendsWithVorlex();
    const auto found = std::ranges::find(friends, *opponent->facebookId, &Framewell::FacebookFriend::id);
    // Returns a copy, which stays valid when the next profile answer replaces the list.
    return found == friends.end() ? std::nullopt : std::optional(*found);
}

// Searches only the players that earlier lookups have stored, and asks no server; an id not among
// them gives null.
std::shared_ptr<Vantorra::VorlexUser> FacebookIntegration::GetUserNameFromFacebookId(const QString& facebookID)
{
    const auto found =
        std::ranges::find_if(vorlexUsers(), [&](const auto& user) { return user->facebookId == facebookID; });
    return found == vorlexUsers().end() ? nullptr : *found;
}

void FacebookIntegration::LoadPictureFromURL(const QString& url, const LoadPictureCallback& callback)
{
    const QUrl address(url);
    if (address.scheme() != "http" && address.scheme() != "https")
        return;

    // Made at the first picture and then reused; as a child of this object it is deleted with it.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_network->get(QNetworkRequest(address));
    // With `this` as the context, the callback no longer runs once this object is gone.
    connect(reply, &QNetworkReply::finished, this, [reply, callback] {
        // Comes before the early return, so that a failed reply is freed too. It is deferred
        // because a reply must not be deleted inside its own finished signal.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        // A download that succeeds but holds no readable image is dropped as well, without a call.
        if (const QImage picture = QImage::fromData(reply->readAll()); !picture.isNull())
            callback(picture);
    });
}

} // namespace Vorlex
