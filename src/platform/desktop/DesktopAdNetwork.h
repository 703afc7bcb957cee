#pragma once

#include "platform/desktop/SimulatedAd.h"
#include "platform/native/AdNetwork.h"

#include <QPointer>

#include <map>
#include <set>

namespace Platform {

/// Shows ads marked "Simulated" that nobody paid for. Requests are answered a moment later, as the network does.
class DesktopAdNetwork : public AdNetwork {
public:
    void InitializeBannerPlugin(const QStringList& adUnitIds) override;
    void InitializeInterstitialPlugin(const QStringList& adUnitIds) override;
    void InitializeRewardedVideoPlugin(const QStringList& adUnitIds) override;
    void InitializeRewardedVideo() override { isRewardedVideoStarted = true; }

    void CreateBanner(const QString& adUnitId, BannerPosition position) override;
    void ShowBanner(const QString& adUnitId, bool shouldShow) override;
    void DestroyBanner(const QString& adUnitId) override;

    void RequestInterstitialAd(const QString& adUnitId, const QString& keywords) override;
    void ShowInterstitialAd(const QString& adUnitId) override;

    void RequestRewardedVideo(const QString& adUnitId, double latitude, double longitude) override;
    void ShowRewardedVideo(const QString& adUnitId) override;

    /// The banners on screen, by ad unit id.
    [[nodiscard]] QStringList VisibleBanners() const;

    /// Tests set these: every request finds no ad, or every request and show fails.
    bool hasNoFill = false;
    bool fails = false;

    Engine::Seconds answerDelay{1};
    Engine::Seconds videoLength{5};

    QStringList preparedAdUnits;
    bool isRewardedVideoStarted = false;
    int requestCount = 0;

    static constexpr float kBannerHeight = 100;

private:
    struct Banner {
        bool shouldShow = false;
        QPointer<SimulatedAd> view;
    };

    /// The error text of a request that finds nothing, or null when it finds an ad.
    [[nodiscard]] std::optional<QString> RequestError(const QString& adUnitId) const;
    void Later(std::function<void()> answer);
    void LoadBanner(const QString& adUnitId);
    static void Remove(Banner& banner);

    QObject m_owner;
    std::map<QString, Banner> m_banners;
    std::set<QString> m_interstitials;
    std::set<QString> m_videos;
};

} // namespace Platform
