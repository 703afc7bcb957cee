#pragma once

#include "platform/engine/Event.h"
#include "shop/ads/FullscreenAdManager.h"
#include "shop/ads/RewardedVideoPlacement.h"

namespace QORAdSupport {

/// The rewarded videos. Its events name placements, and are one per class: a listener stays subscribed when the
/// configuration changes and a new manager takes over.
class RewardedVideoManager : public FullscreenAdManager<RewardedVideoPlacement> {
public:
    /// A reward as the network reports it.
    struct RewardedVideoData {
        std::optional<QString> Placement;
        QString CurrencyType;
        float Amount = 0;

        [[nodiscard]] QString ToString() const;
    };

    /// The placement of the ad unit; none when no configured placement has it.
    using PlacementEvent = Engine::Event<std::optional<QString>>;
    /// The network's error text.
    using ErrorEvent = Engine::Event<QString>;

    RewardedVideoManager();
    ~RewardedVideoManager() override;

    void Initialize(const AdFormatConfiguration& configuration) override;
    void Terminate() override;

    static PlacementEvent& OnLoaded();
    static ErrorEvent& OnFailed();
    static PlacementEvent& OnExpired();
    static PlacementEvent& OnShown();
    static ErrorEvent& OnFailedToPlay();
    static Engine::Event<RewardedVideoData>& OnReceivedReward();
    static PlacementEvent& OnClosed();
    static PlacementEvent& OnRewardedVideoLeavingApplication();

private:
    /// Logs the line with the placement's name, and raises the event with it.
    void Report(PlacementEvent& event, const QString& line, const QString& adUnitId) const;
    void RewardedVideoReceivedReward(const QString& adUnitId, const QString& currencyType, float amount);

    std::unique_ptr<QObject> m_listener;
};

} // namespace QORAdSupport
