#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Role.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace Platform {

/// The social network's SDK. Every operation with a callback answers later, never inside the call.
class SocialNetwork : public Engine::Role<SocialNetwork> {
public:
    struct AccessToken {
        QString userId;
        QString tokenString;
        QStringList permissions; ///< In the order the network granted them.
    };

    struct LoginResult {
        bool cancelled = false;
        QString error;   ///< Empty unless the login failed.
        QString rawText; ///< The SDK's own answer, for the log; it never holds the token.
    };

    struct GraphResult {
        QString error;   ///< Empty on success.
        QString rawText; ///< The JSON answer, or an empty text.
    };

    struct PictureResult {
        QString error;  ///< Empty on success.
        QImage picture; ///< Null when the answer holds none.
    };

    enum class Method { Get, Post, Delete };

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// `onHideGame` hears false while the SDK's own screens cover the game, and true when it shows again.
    virtual void Init(Engine::Callback<> onInitialized, Engine::Callback<bool> onHideGame) = 0;
    virtual void ActivateApp() = 0;

    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    [[nodiscard]] virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    [[nodiscard]] virtual QString AppId() const = 0;

    virtual void LogInWithReadPermissions(const QStringList& permissions, Engine::Callback<LoginResult> callback) = 0;
    virtual void LogInWithPublishPermissions(const QStringList& permissions,
                                             Engine::Callback<LoginResult> callback) = 0;
    virtual void LogOut() = 0;

    /// A Graph API call; `query` is a path with its query, `form` the fields of a POST.
    virtual void Api(const QString& query, Method method, const QMap<QString, QString>& form,
                     Engine::Callback<GraphResult> callback) = 0;
    /// A Graph API POST of a picture: `png` goes up as the file field "image" under `fileName`, beside "message".
    virtual void UploadPhoto(const QString& query, const QByteArray& png, const QString& fileName,
                             const QString& message, Engine::Callback<GraphResult> callback) = 0;
    /// A Graph API GET of a picture.
    virtual void GetPicture(const QString& query, Engine::Callback<PictureResult> callback) = 0;

    /// The dialog that sends an app request to exactly these people. Its answer holds "request" or "cancelled".
    virtual void AppRequest(const QString& message, const QStringList& to, const QString& data, const QString& title,
                            Engine::Callback<GraphResult> callback) = 0;
    /// The dialog that posts a link.
    virtual void ShareLink(const QString& contentUrl, const QString& title, const QString& description,
                           const QString& pictureUrl, Engine::Callback<GraphResult> callback) = 0;
};

} // namespace Platform
