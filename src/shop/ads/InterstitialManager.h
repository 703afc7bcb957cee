#pragma once

#include "platform/engine/Event.h"
#include "shop/ads/FullscreenAdManager.h"
#include "shop/ads/InterstitialPlacement.h"

namespace QORAdSupport {

/// The interstitials. Its events name placements, and are one per class: a listener stays subscribed when the
/// configuration changes and a new manager takes over.
class InterstitialManager : public FullscreenAdManager<InterstitialPlacement> {
public:
    /// The placement of the ad unit; none when no configured placement has it.
    using PlacementEvent = Engine::Event<std::optional<QString>>;

    InterstitialManager();
    ~InterstitialManager() override;

    void Initialize(const AdFormatConfiguration& configuration) override;
    void Terminate() override;

    using FullscreenAdManager::Load;
    using FullscreenAdManager::Show;
    void Load(const QStringList& placements);
    /// Shows the first that is ready and due; each ready one checked before it counts a tick.
    void Show(const QStringList& placements);
    [[nodiscard]] std::optional<QString> GetFirstReadyPlacement(const QStringList& placements) const;

    static PlacementEvent& OnLoaded();
    static Engine::Event<>& OnFailed();
    static PlacementEvent& OnShown();
    static PlacementEvent& OnClicked();
    static PlacementEvent& OnDismissed();
    static PlacementEvent& OnExpired();

private:
    void InterstitialLoaded(const QString& adUnitId);
    void InterstitialFailed(const QString& errorMsg);
    void InterstitialShown(const QString& adUnitId);
    void InterstitialClicked(const QString& adUnitId);
    void InterstitialDismissed(const QString& adUnitId);
    void InterstitialExpired(const QString& adUnitId);

    /// Owns the subscriptions to the network's events.
    std::unique_ptr<QObject> m_listener;
};

} // namespace QORAdSupport
