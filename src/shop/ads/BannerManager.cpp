/*
 * Turns the configured banner placements into a list, registers their ad units with the ad network
 * and passes the network's banner events on to the class-wide ones. Creating, showing and
 * destroying each resolve the placement name to an ad unit id first, and end with a log line when
 * the name is not found. No name resolves until Initialize or AddBanner has filled the list.
 * Terminate ends only the forwarding of events; the list stays.
 */
#include "shop/ads/BannerManager.h"

#include "platform/engine/PerRun.h"
#include "platform/native/AdNetwork.h"
#include "shop/ads/AdSupportLog.h"

namespace QORAdSupport {

using Platform::AdNetwork;

namespace {

// Kept outside the manager, so the forwarding lambdas need no manager to raise them.
struct Events {
    Engine::Event<float> loaded;
    Engine::Event<> failed;
    Engine::Event<> clicked;
    Engine::Event<> expanded;
    Engine::Event<> collapsed;
};

Engine::PerRun<Events> s_events;

} // namespace

// The manager is no QObject itself, so this bare one serves as the key under which it subscribes
// and unsubscribes.
BannerManager::BannerManager()
    : m_listener(std::make_unique<QObject>())
{
}

BannerManager::~BannerManager() = default;

Engine::Event<float>& BannerManager::OnLoaded()
{
    return s_events->loaded;
}

Engine::Event<>& BannerManager::OnFailed()
{
    return s_events->failed;
}

Engine::Event<>& BannerManager::OnClicked()
{
    return s_events->clicked;
}

Engine::Event<>& BannerManager::OnExpanded()
{
    return s_events->expanded;
}

Engine::Event<>& BannerManager::OnCollapsed()
{
    return s_events->collapsed;
}

void BannerManager::Initialize(const AdFormatConfiguration& configuration)
{
    if (m_initialized) {
        Log("Already initialized!");
        return;
    }
    // Set before the placements are looked at: a configuration without banners also uses up the
    // one initialization, and a later call only logs.
    m_initialized = true;
    if (!configuration.HasPlacements()) {
        Log("No banner placements in configuration");
        return;
    }
    for (const AdPlacementConfiguration& entry : configuration.placements)
        AddBanner(std::make_shared<BannerPlacement>(entry));

    QStringList adUnitIds;
    // Placements may share an ad unit, and the network gets each id once, in the order first met:
    // units A, B, A give A, B.
    for (const auto& banner : m_banners) {
        if (!adUnitIds.contains(banner->AdUnitId))
            adUnitIds.append(banner->AdUnitId);
    }
    auto& network = AdNetwork::Get();
    network.InitializeBannerPlugin(adUnitIds);

    auto& events = network.bannerEvents;
    QObject* owner = m_listener.get();
    events.loaded.Subscribe(owner, [](float height) { OnLoaded().Raise(height); });
    events.failed.Subscribe(owner, [] { OnFailed().Raise(); });
    events.clicked.Subscribe(owner, [] { OnClicked().Raise(); });
    events.expanded.Subscribe(owner, [] { OnExpanded().Raise(); });
    events.collapsed.Subscribe(owner, [] { OnCollapsed().Raise(); });
}

void BannerManager::Terminate()
{
    auto& events = AdNetwork::Get().bannerEvents;
    // Stands apart from the loop because its event carries a height and so has another type than
    // the other four.
    events.loaded.Unsubscribe(m_listener.get());
    for (auto* event : {&events.failed, &events.clicked, &events.expanded, &events.collapsed})
        event->Unsubscribe(m_listener.get());
}

void BannerManager::AddBanner(const std::shared_ptr<BannerPlacement>& banner)
{
    // Compares pointers, not names: two entries with the same name both stay in the list, and
    // GetAdUnitId answers with the earlier one.
    if (std::ranges::find(m_banners, banner) == m_banners.end())
        m_banners.push_back(banner);
}

std::optional<QString> BannerManager::GetAdUnitId(const QString& placement) const
{
    // A banner configured without a name stays listed, but no screen can ask for it.
    if (placement.isEmpty())
        return std::nullopt;
    const auto found = std::ranges::find(m_banners, placement, [](const auto& banner) { return banner->Name; });
    return found == m_banners.end() ? std::nullopt : std::optional((*found)->AdUnitId);
}

void BannerManager::CreateBanner(const QString& placement)
{
    const auto adUnitId = GetAdUnitId(placement);
    if (!adUnitId) {
        Log("Attempted to create banner with null adUnitId");
        return;
    }
    Log("Attempting to create banner with adUnitId: " + *adUnitId);
    AdNetwork::Get().CreateBanner(*adUnitId, AdNetwork::BannerPosition::BottomCenter);
}

void BannerManager::ShowBanner(const QString& placement, bool shouldShow)
{
    Log("Attempting to show banner for placement " + placement);
    const auto adUnitId = GetAdUnitId(placement);
    if (!adUnitId) {
        Log("Attempted to show banner with null adUnitId");
        return;
    }
    AdNetwork::Get().ShowBanner(*adUnitId, shouldShow);
}

void BannerManager::DestroyBanner(const QString& placement)
{
    Log("Destroy banner for placement " + placement);
    const auto adUnitId = GetAdUnitId(placement);
    if (!adUnitId) {
        Log("Attempted to destroy banner with null adUnitId");
        return;
    }
    AdNetwork::Get().DestroyBanner(*adUnitId);
}

} // namespace QORAdSupport
