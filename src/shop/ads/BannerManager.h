#pragma once

#include "platform/engine/Event.h"
#include "shop/ads/BannerPlacement.h"

#include <memory>
#include <optional>
#include <vector>

namespace QORAdSupport {

/// The banners, by placement name. Its events are one per class, and nothing in the game listens to them.
class BannerManager {
public:
    BannerManager();
    BannerManager(const BannerManager&) = delete;
    BannerManager& operator=(const BannerManager&) = delete;
    ~BannerManager();

    void Initialize(const AdFormatConfiguration& configuration);
    void Terminate();

    [[nodiscard]] bool IsInitialized() const { return m_initialized; }

    /// Unless that very placement is in the list already.
    void AddBanner(const std::shared_ptr<BannerPlacement>& banner);
    [[nodiscard]] std::optional<QString> GetAdUnitId(const QString& placement) const;

    /// At the bottom centre of the screen.
    void CreateBanner(const QString& placement);
    void ShowBanner(const QString& placement, bool shouldShow);
    void DestroyBanner(const QString& placement);

    /// The banner's height.
    static Engine::Event<float>& OnLoaded();
    static Engine::Event<>& OnFailed();
    static Engine::Event<>& OnClicked();
    static Engine::Event<>& OnExpanded();
    static Engine::Event<>& OnCollapsed();

private:
    std::vector<std::shared_ptr<BannerPlacement>> m_banners;
    bool m_initialized = false;
    std::unique_ptr<QObject> m_listener;
};

} // namespace QORAdSupport
