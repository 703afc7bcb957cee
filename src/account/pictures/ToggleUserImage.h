#pragma once

#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/time/TimedCall.h"

namespace Framewell {
struct FacebookFriend;
}
namespace TessaroConnector {
struct User;
}

namespace Vorlex {

/// Shows a person's picture: their avatar, or their picture on the social network. What was asked for last wins over
/// whatever is still on its way. UserPicture.qml is the widget to place.
class ToggleUserImage : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* image MEMBER m_image)
    Q_PROPERTY(bool largeImage MEMBER m_largeImage)

public:
    /// `useProfileImage` shows the social-network picture whatever the user chose. Null shows the default avatar.
    void SetImage(const std::shared_ptr<const TessaroConnector::User>& user, bool useProfileImage = false);
    void SetImage(const Framewell::FacebookFriend& facebookFriend);
    /// A picture of AvatarFlagResources.
    void SetImage(const QString& sprite);
    void SetImageWithName(const QString& name) { SetImage(name); }
    void SetImageAlpha(float alpha) { m_image->setOpacity(alpha); }

private:
    void SupersedePending();
    void SetFacebookProfileImage(const QString& facebookId);
    void FBRecieveProfileImage(const QString& facebookId);
    [[nodiscard]] QString CacheKey(const QString& facebookId) const;
    [[nodiscard]] bool ShowCached(const QString& key);
    /// Shows the picture that it is given, unless something else has been asked for by then.
    [[nodiscard]] Engine::Callback<QImage> ShowUnlessSuperseded();

    Engine::Picture* m_image = nullptr;
    bool m_largeImage = false;
    int m_showCount = 0;
    Engine::TimedCall m_retry;
};

} // namespace Vorlex
