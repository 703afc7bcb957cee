#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/Callback.h"

#include <QHash>
#include <QImage>

class QNetworkAccessManager;

namespace Vorlex {

/// What the app knows of the player on the social network.
// TODO: add the profile, the friends and the app requests.
class FacebookIntegration : public Framewell::BehaviourBase, public Framewell::Singleton<FacebookIntegration> {
    Q_OBJECT
    QML_ELEMENT

public:
    using LoadPictureCallback = Engine::Callback<QImage>;

    /// Fetches http and https addresses only. The callback hears only of success.
    void LoadPictureFromURL(const QString& url, const LoadPictureCallback& callback);

    /// Profile pictures by social-network id and size; nothing is ever evicted.
    QHash<QString, QImage> usersFBProfileImages;

    using OnFacebookLoggedIn = Engine::Callback<bool>;
    // TODO: log in through the social network, then read the friends who play.
    void Login(const OnFacebookLoggedIn& callback) { callback(false); }
    // TODO: whether the social network's session is open.
    [[nodiscard]] static bool IsLoggedIn() { return false; }
    /// The game users among the player's social-network friends.
    // TODO: filled by the friends lookup after a login.
    static inline std::vector<std::shared_ptr<Vantorra::VorlexUser>> vorlexUsers;
    /// Fired once and cleared after each lookup of the friends who play.
    Engine::Callback<> onFacebookReceivedAllDataDone;

private:
    QNetworkAccessManager* m_network = nullptr;
};

} // namespace Vorlex
