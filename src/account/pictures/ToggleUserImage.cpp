/*
 * Chooses between a stored avatar and a social-network picture and puts the result into the image.
 * Every SetImage path starts by raising a counter and cancelling the pending retry, so an answer
 * to an older request no longer reaches the image. Social-network pictures come from the cache
 * shared through FacebookIntegration if they are there, and otherwise from a request whose answer
 * fills that cache.
 */
#include "account/pictures/ToggleUserImage.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/pictures/AvatarFlagResources.h"
#include "connector/users/User.h"
#include "framework/core/Util.h"
#include "platform/native/SocialNetwork.h"

#include <QUrl>

namespace Vorlex {

using Platform::SocialNetwork;

namespace {

constexpr auto kLargeImageKey = "_large";
constexpr auto kSmallImageKey = "_small";
constexpr Engine::Seconds kRetryDelay{1};

bool IsSdkReady()
{
    return SocialNetwork::Find() && SocialNetwork::Get().IsInitialized();
}

} // namespace

void ToggleUserImage::SetImage(const std::shared_ptr<const TessaroConnector::User>& user, bool useProfileImage)
{
    if (!user)
        return SetImage(AvatarFlagResources::GetDefaultAvatar());

    const AvatarFlagResources& art = *AvatarFlagResources::Instance();
    const QString facebookId = user->facebookId.value_or("");
    // An override beats even useProfileImage, and GetAvatarFromUser then returns it. A user
    // without a social-network id also ends up with the avatar.
    if (!(user->useFacebookImage || useProfileImage) || facebookId.isEmpty() || art.IsOverriddenUser(*user))
        return SetImage(art.GetAvatarFromUser(*user));

    SupersedePending();
    SetFacebookProfileImage(facebookId);
}

void ToggleUserImage::SetImage(const Framewell::FacebookFriend& facebookFriend)
{
    if (facebookFriend.id.isEmpty())
        return;

    // Done before the cache is tried, so that a cached picture also invalidates requests still on
    // their way.
    SupersedePending();
    if (!ShowCached(facebookFriend.id + kSmallImageKey) && facebookFriend.pictureURL)
        FacebookIntegration::Instance()->LoadPictureFromURL(*facebookFriend.pictureURL, ShowUnlessSuperseded());
}

void ToggleUserImage::SetImage(const QString& sprite)
{
    SupersedePending();
    m_image->SetSource(sprite);
}

void ToggleUserImage::SupersedePending()
{
    ++m_showCount;
    m_retry.Cancel();
}

void ToggleUserImage::SetFacebookProfileImage(const QString& facebookId)
{
    if (ShowCached(CacheKey(facebookId)))
        return;
    // One retry follows after a second. If the SDK still isn't ready then, FBRecieveProfileImage
    // returns and the image stays as it is.
    if (IsSdkReady())
        FBRecieveProfileImage(facebookId);
    else
        m_retry = Engine::TimedCall::After(kRetryDelay, {this, [=, this] { FBRecieveProfileImage(facebookId); }});
}

void ToggleUserImage::FBRecieveProfileImage(const QString& facebookId)
{
    if (!IsSdkReady())
        return;

    // The cache takes the answer even when this widget is gone.
    FacebookIntegration* facebook = FacebookIntegration::Instance();
    // The key is worked out now, with the size that is being requested, and the callback from
    // ShowUnlessSuperseded takes the present count along.
    const auto onAnswer = [facebook, key = CacheKey(facebookId),
                           show = ShowUnlessSuperseded()](const SocialNetwork::PictureResult& result) {
        if (!result.error.isEmpty() || result.picture.isNull())
            return;
        // With two requests for the same picture under way, the first answer stays in the cache,
        // though each may still be shown.
        if (!facebook->usersFBProfileImages.contains(key))
            facebook->usersFBProfileImages.insert(key, result.picture);
        show(result.picture);
    };
    const QString query = "/" + QString::fromLatin1(QUrl::toPercentEncoding(facebookId))
        + (m_largeImage ? "/picture?width=200&height=200" : "/picture?type=square");
    SocialNetwork::Get().GetPicture(query, {facebook, onAnswer});
}

QString ToggleUserImage::CacheKey(const QString& facebookId) const
{
    // The size is part of the key, so a small picture is never served from the cache where a large
    // one is wanted.
    return facebookId + (m_largeImage ? kLargeImageKey : kSmallImageKey);
}

bool ToggleUserImage::ShowCached(const QString& key)
{
    const QImage picture = FacebookIntegration::Instance()->usersFBProfileImages.value(key);
    if (!picture.isNull())
        m_image->SetImage(picture);
    return !picture.isNull();
}

Engine::Callback<QImage> ToggleUserImage::ShowUnlessSuperseded()
{
    // The count is copied when the callback is made. If it was 4 then and another SetImage has
    // raised it to 5, the picture is dropped.
    return {this, [this, showCount = m_showCount](const QImage& picture) {
                if (showCount == m_showCount)
                    m_image->SetImage(picture);
            }};
}

} // namespace Vorlex
