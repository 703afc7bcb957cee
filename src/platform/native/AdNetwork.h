#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Role.h"

#include <QString>
#include <QStringList>

namespace Platform {

/// The ad network's SDK: banners, interstitials and rewarded videos, each by ad unit id. It answers later, through
/// the events below, on the main thread. A failure names no ad unit; its error text holds the id.
class AdNetwork : public Engine::Role<AdNetwork> {
public:
    enum class BannerPosition { BottomCenter };

    /// No location is handed to the network.
    static constexpr double kNoLocation = 99999;

    virtual void InitializeBannerPlugin(const QStringList& adUnitIds) = 0;
    virtual void InitializeInterstitialPlugin(const QStringList& adUnitIds) = 0;
    virtual void InitializeRewardedVideoPlugin(const QStringList& adUnitIds) = 0;
    virtual void InitializeRewardedVideo() = 0;

    virtual void CreateBanner(const QString& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const QString& adUnitId, bool shouldShow) = 0;
    virtual void DestroyBanner(const QString& adUnitId) = 0;

    virtual void RequestInterstitialAd(const QString& adUnitId, const QString& keywords) = 0;
    virtual void ShowInterstitialAd(const QString& adUnitId) = 0;

    virtual void RequestRewardedVideo(const QString& adUnitId, double latitude, double longitude) = 0;
    virtual void ShowRewardedVideo(const QString& adUnitId) = 0;

    struct BannerEvents {
        Engine::Event<float> loaded; ///< The banner's height.
        Engine::Event<QString> failed;
        Engine::Event<QString> clicked;
        Engine::Event<QString> expanded;
        Engine::Event<QString> collapsed;
    };
    struct InterstitialEvents {
        Engine::Event<QString> loaded;
        Engine::Event<QString> failed; ///< The error text.
        Engine::Event<QString> shown;
        Engine::Event<QString> clicked;
        Engine::Event<QString> dismissed;
        Engine::Event<QString> expired;
    };
    struct RewardedVideoEvents {
        Engine::Event<QString> loaded;
        Engine::Event<QString> failed;       ///< The error text.
        Engine::Event<QString> failedToPlay; ///< The error text.
        Engine::Event<QString> expired;
        Engine::Event<QString> shown;
        Engine::Event<QString> closed;
        Engine::Event<QString> leavingApplication;
        /// The ad unit id, the reward's currency and its amount.
        Engine::Event<QString, QString, float> receivedReward;
    };

    BannerEvents bannerEvents;
    InterstitialEvents interstitialEvents;
    RewardedVideoEvents rewardedVideoEvents;
};

} // namespace Platform
