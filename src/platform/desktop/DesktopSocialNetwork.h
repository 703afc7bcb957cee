#pragma once

#include "platform/native/SocialNetwork.h"

#include <QObject>

#include <vector>

namespace Platform {

/// Stands in for the social network with a few sample people, whose friends are the local backend's sample players.
/// Logins and dialogs show a sheet marked "Simulated"; nothing leaves the machine.
class DesktopSocialNetwork : public SocialNetwork {
public:
    struct Friend {
        QString id;
        QString name;
    };

    struct AppRequest {
        QString id;
        QString fromId;
        QString data; ///< The text the sending app wrote.
    };

    struct Profile {
        QString id;
        QString name;
        QString locale;
        std::vector<Friend> friends;   ///< They play too.
        std::vector<Friend> invitable; ///< They do not play yet.
        std::vector<AppRequest> requests;
    };

    DesktopSocialNetwork();

    bool IsInitialized() const override { return m_isInitialized; }
    void Init(Engine::Callback<> onInitialized, Engine::Callback<bool> onHideGame) override;
    void ActivateApp() override { }

    bool IsLoggedIn() const override { return m_token.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return m_token; }
    QString AppId() const override { return appId; }

    void LogInWithReadPermissions(const QStringList& permissions, Engine::Callback<LoginResult> callback) override;
    void LogInWithPublishPermissions(const QStringList& permissions, Engine::Callback<LoginResult> callback) override;
    void LogOut() override { m_token.reset(); }

    void Api(const QString& query, Method method, const QMap<QString, QString>& form,
             Engine::Callback<GraphResult> callback) override;
    void UploadPhoto(const QString& query, const QByteArray& png, const QString& fileName, const QString& message,
                     Engine::Callback<GraphResult> callback) override;
    void GetPicture(const QString& query, Engine::Callback<PictureResult> callback) override;
    void AppRequest(const QString& message, const QStringList& to, const QString& data, const QString& title,
                    Engine::Callback<GraphResult> callback) override;
    void ShareLink(const QString& contentUrl, const QString& title, const QString& description,
                   const QString& pictureUrl, Engine::Callback<GraphResult> callback) override;

    /// The person logged in, or null.
    [[nodiscard]] const Profile* CurrentProfile() const;

    // What tests change.
    std::vector<Profile> profiles;
    QString appId = "simulated-app";
    /// This many of the next Graph calls fail.
    int failingGraphCalls = 0;
    bool initFails = false;
    /// Every call of the Graph API, as "GET /me?…".
    QStringList calls;
    /// The next photo uploads fail.
    bool photoUploadFails = false;
    /// The last photo handed over, as it would have been posted.
    QByteArray lastPhoto;
    QString lastPhotoMessage;

private:
    void Later(std::function<void()> answer);
    [[nodiscard]] QString ProfileAnswer(const Profile& profile) const;
    [[nodiscard]] GraphResult Answer(const QString& query, Method method, const QMap<QString, QString>& form);
    void ShowPost(const QString& title, const QString& body, Engine::Callback<GraphResult> callback);
    [[nodiscard]] QString NameOf(const QString& id) const;

    bool m_isInitialized = false;
    std::optional<AccessToken> m_token;
    int m_sent = 0;
    QObject m_owner;
};

} // namespace Platform
