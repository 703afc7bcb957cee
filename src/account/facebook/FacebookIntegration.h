#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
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

private:
    QNetworkAccessManager* m_network = nullptr;
};

} // namespace Vorlex
