/*
 * Sends invitations, link posts, a story about beating a friend and a screenshot through the
 * SocialNetwork SDK. The entry points look the SDK up with Find() when they need it and send
 * nothing when it is absent. Invitations and link posts go out directly, while the story and the
 * screenshot first need the flag behind PublishActions(). When that flag is not set, they pass
 * their remaining work as a callback to AskForPublishPermissions, which logs in for the
 * permission, updates the flag and calls back with it. Answers to requests end in the handlers at
 * the top, which write to the log.
 */
#include "account/facebook/FacebookSharing.h"

#include "account/links/ProductLinks.h"
#include "framework/core/Debug.h"
#include "framework/core/Util.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Stage.h"
#include "platform/native/SocialNetwork.h"

#include <QBuffer>
#include <QPointer>

#include <nlohmann/json.hpp>

namespace Vorlex {

using Framewell::Debug;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Platform::SocialNetwork;

namespace {

constexpr auto kInviteMessage = "Got 2 minutes? Let's play together!";
constexpr auto kInviteTitle = "Invite friends to play Vorlex!";

// Set after a grant in AskForPublishPermissions and not reset in this file, so one grant serves
// the later posts of the run.
Engine::PerRun<bool> s_publishActions;

void OnAppRequestAnswered(const SocialNetwork::GraphResult& result)
{
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
    // is no object and so ends the handler below.
    const auto answer = nlohmann::ordered_json::parse(result.rawText.toStdString(), nullptr, false);
    if (!answer.is_object())
        return;
    // Only the presence of a key counts, and this one is tested first, so an answer with both keys
    // is logged as cancelled.
    if (answer.contains("cancelled"))
        Debug::Log("Request cancelled");
    else if (answer.contains("request"))
        Debug::Log("Request sent");
}

void OnPosted(const SocialNetwork::GraphResult& result)
{
    Debug::Log("Result: " + (result.error.isEmpty() ? result.rawText : result.error));
}

void OnPhotoPosted(const SocialNetwork::GraphResult& result)
{
    Debug::Log(result.rawText);
    Debug::Log(result.error.isEmpty() ? result.rawText : result.error);
}

} // namespace

QString FacebookSharing::AppRequestData(bool teamplay, qint64 teamId)
{
    // The ordered type keeps the keys as written here: true and 42 give
    // {"teamplay":true,"teamId":42}.
    const nlohmann::ordered_json data{{"teamplay", teamplay}, {"teamId", teamId}};
    return QString::fromStdString(data.dump());
}

void FacebookSharing::SendToSpecificFriend(const QStringList& facebookIds)
{
    SendAppRequest(facebookIds, Localize(kInviteMessage), AppRequestData(false, 0), Localize(kInviteTitle));
}

void FacebookSharing::SendTeamPlayToSpecificFriend(const QStringList& facebookIds, qint64 teamId)
{
    SendAppRequest(facebookIds, Localize(kInviteMessage), AppRequestData(true, teamId), Localize(kInviteTitle));
}

void FacebookSharing::SendAppRequest(const QStringList& facebookIds, const QString& message, const QString& data,
                                     const QString& title)
{
    SocialNetwork* sdk = SocialNetwork::Find();
    // An empty list of friends and an absent SDK end alike: a log line, no request, and no sign to
    // the caller.
    if (facebookIds.isEmpty() || !sdk) {
        Debug::Log("Error");
        return;
    }
    sdk->AppRequest(message, facebookIds, data, title,
                    Engine::Callback<SocialNetwork::GraphResult>::Unowned(OnAppRequestAnswered));
}

void FacebookSharing::PostBestWordOnFBWall(const QString& bestWord, int nbrOfWords)
{
    if (SocialNetwork* sdk = SocialNetwork::Find()) {
        // The null last argument means that no handler here hears how the share went.
        sdk->ShareLink(ProductLinks::HomePage(), LocalizeCount("I found X words in 2 minutes.", nbrOfWords),
                       Localize("X was my best word. Challenge me!", bestWord), ProductLinks::SharePicture(), nullptr);
    }
}

void FacebookSharing::ShareAchievementUnlocked(const Vantorra::Achievement& achievement, const QString& description,
                                               const QString& title)
{
    // The name is lowered to match the icon files: "FirstWin" asks for
    // achievement_icon_firstwin.png.
    const QString picture = ProductLinks::AchievementIconHost() + "/facebook/img/achievements/achievement_icon_"
        + achievement.name().toLower() + ".png";
    if (SocialNetwork* sdk = SocialNetwork::Find())
        sdk->ShareLink(ProductLinks::HomePage(),
                       Framewell::LocalizationManager::ToUpper(Localize("ACHIEVEMENT_SHARE_FACEBOOK", title)),
                       description, picture, nullptr);
}

bool& FacebookSharing::PublishActions()
{
    return *s_publishActions;
}

void FacebookSharing::BeatFBFriendOpenGraph(const QString& message, const QString& friendID)
{
    if (PublishActions()) {
        ShareBeatFriendOpenGraph(message, friendID);
        return;
    }
    // The texts are captured by value because the answer can come after this call has returned,
    // when the caller's strings may be gone.
    AskForPublishPermissions(PublishActionsCallback::Unowned([message, friendID](bool granted) {
        if (granted)
            ShareBeatFriendOpenGraph(message, friendID);
    }));
}

void FacebookSharing::AskForPublishPermissions(const PublishActionsCallback& callback)
{
    // Without an SDK the callback still runs, at once and with the flag as it stands, so the
    // caller is not left waiting.
    SocialNetwork* sdk = SocialNetwork::Find();
    if (!sdk)
        return callback(PublishActions());
    const auto onAnswer = [callback](const SocialNetwork::LoginResult& result) {
        // The answer can carry the access token, so only its outcome is logged.
        const auto token = SocialNetwork::Get().CurrentAccessToken();
        // A login without an error is not enough, as the player can log in and still decline the
        // permission; the token's own list decides.
        const bool granted =
            result.error.isEmpty() && !result.cancelled && token && token->permissions.contains("publish_actions");
        if (granted)
            PublishActions() = true;
        else
            Framewell::Util::LogError(result.cancelled ? "The publish permission was refused" : result.error);
        // Passes the flag rather than this answer's outcome, so a grant from earlier in the run
        // still counts after a later refusal.
        callback(PublishActions());
    };
    sdk->LogInWithPublishPermissions({"publish_actions"},
                                     Engine::Callback<SocialNetwork::LoginResult>::Unowned(onAnswer));
}

void FacebookSharing::ShareBeatFriendOpenGraph(const QString& message, const QString& friendID)
{
    SocialNetwork* sdk = SocialNetwork::Find();
    if (!sdk)
        return;
    const QString stagingApp = ProductLinks::StagingSocialAppId();
    // The emptiness test keeps an empty AppId() from matching an unset staging id; in that case
    // the second path is used.
    const QString path =
        !stagingApp.isEmpty() && sdk->AppId() == stagingApp ? "/me/vorlexstaging:beat" : "/me/tembit_app:beat";
    const QMap<QString, QString> form{{"profile", friendID}, {"fb:explicitly_shared", "true"}, {"message", message}};
    sdk->Api(path, SocialNetwork::Method::Post, form, Engine::Callback<SocialNetwork::GraphResult>::Unowned(OnPosted));
}

void FacebookSharing::ShareScreenShot(Engine::Behaviour& runner)
{
    if (PublishActions()) {
        runner.StartRoutine(TakeScreenshot());
        return;
    }
    // The runner can be destroyed while the player is still answering. QPointer turns null then,
    // and the routine is not started.
    AskForPublishPermissions(PublishActionsCallback(&runner, [runner = QPointer(&runner)](bool granted) {
        if (granted && runner)
            runner->StartRoutine(TakeScreenshot());
    }));
}

Engine::Routine FacebookSharing::TakeScreenshot()
{
    co_await Engine::EndOfFrame();
    // Converting to RGB888 drops the alpha channel before the picture is encoded.
    const QImage screen = Engine::Stage::Get().Window().grabWindow().convertToFormat(QImage::Format_RGB888);
    QByteArray png;
    // Encodes into memory, with no temporary file. The buffer has to be open for writing before
    // save() is called.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    screen.save(&buffer, "PNG");
    if (SocialNetwork* sdk = SocialNetwork::Find()) {
        sdk->UploadPhoto("me/photos", png, "InteractiveConsole.png", "herp derp.  I did a thing!  Did I do this right?",
                         Engine::Callback<SocialNetwork::GraphResult>::Unowned(OnPhotoPosted));
    }
}

} // namespace Vorlex
