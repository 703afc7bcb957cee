/*
 * Adds the network's interstitial events, and loading and showing by list, to the shared
 * full-screen manager. Two layers listen to the network: each placement keeps the load state of
 * its ad unit, while this manager translates ad unit ids to placement names and raises the
 * class-wide events. Initialize sets the layers up in that order and Terminate drops both. The
 * list forms work through the names in the order given, using the single-name forms.
 */
#include "shop/ads/InterstitialManager.h"

#include "platform/engine/PerRun.h"
#include "platform/native/AdNetwork.h"

namespace QORAdSupport {

using Platform::AdNetwork;

namespace {

struct Events {
    InterstitialManager::PlacementEvent loaded;
    Engine::Event<> failed;
    InterstitialManager::PlacementEvent shown;
    InterstitialManager::PlacementEvent clicked;
    InterstitialManager::PlacementEvent dismissed;
    InterstitialManager::PlacementEvent expired;
};

Engine::PerRun<Events> s_events;

} // namespace

// Separate from the listener that each placement has, so either layer can leave the network's
// events without touching the other.
InterstitialManager::InterstitialManager()
    : m_listener(std::make_unique<QObject>())
{
}

InterstitialManager::~InterstitialManager() = default;

InterstitialManager::PlacementEvent& InterstitialManager::OnLoaded()
{
    return s_events->loaded;
}

Engine::Event<>& InterstitialManager::OnFailed()
{
    return s_events->failed;
}

InterstitialManager::PlacementEvent& InterstitialManager::OnShown()
{
    return s_events->shown;
}

InterstitialManager::PlacementEvent& InterstitialManager::OnClicked()
{
    return s_events->clicked;
}

InterstitialManager::PlacementEvent& InterstitialManager::OnDismissed()
{
    return s_events->dismissed;
}

InterstitialManager::PlacementEvent& InterstitialManager::OnExpired()
{
    return s_events->expired;
}

void InterstitialManager::Initialize(const AdFormatConfiguration& configuration)
{
    // The base makes the same check, but its return would only leave the base's function; without
    // this one, a second call would go on to subscribe the handlers again.
    if (m_initialized) {
        Log("Already initialized!");
        return;
    }
    Log("Initialize manager for interstitials");
    // Has to come first, because DistinctAdUnitIds reads the placements that it builds.
    FullscreenAdManager::Initialize(configuration);
    auto& network = AdNetwork::Get();
    network.InitializeInterstitialPlugin(DistinctAdUnitIds());

    // After the placements, so that the load state is up to date when the events below are raised.
    auto& events = network.interstitialEvents;
    QObject* owner = m_listener.get();
    events.loaded.Subscribe(owner, [this](const QString& id) { InterstitialLoaded(id); });
    events.failed.Subscribe(owner, [this](const QString& error) { InterstitialFailed(error); });
    events.shown.Subscribe(owner, [this](const QString& id) { InterstitialShown(id); });
    events.clicked.Subscribe(owner, [this](const QString& id) { InterstitialClicked(id); });
    events.dismissed.Subscribe(owner, [this](const QString& id) { InterstitialDismissed(id); });
    events.expired.Subscribe(owner, [this](const QString& id) { InterstitialExpired(id); });
}

void InterstitialManager::Terminate()
{
    FullscreenAdManager::Terminate();
    auto& events = AdNetwork::Get().interstitialEvents;
    for (auto* event :
         {&events.loaded, &events.failed, &events.shown, &events.clicked, &events.dismissed, &events.expired})
        event->Unsubscribe(m_listener.get());
}

void InterstitialManager::Load(const QStringList& placements)
{
    for (const QString& placement : placements)
        Load(placement);
}

void InterstitialManager::Show(const QStringList& placements)
{
    for (const QString& placement : placements) {
        // The order of the two questions matters, since the second counts a tick. With A not
        // loaded, B loaded but not due, and C loaded and due, A counts nothing, B and C count one
        // check each, and C is shown.
        if (IsReady(placement) && IsTimeForPlacement(placement, true)) {
            Show(placement);
            return;
        }
    }
}

// Looks at the load state only, so the placement it returns may still be held back by its pacing
// rule.
std::optional<QString> InterstitialManager::GetFirstReadyPlacement(const QStringList& placements) const
{
    const auto found = std::ranges::find_if(placements, [this](const QString& name) { return IsReady(name); });
    return found == placements.end() ? std::nullopt : std::optional(*found);
}

void InterstitialManager::InterstitialLoaded(const QString& adUnitId)
{
    // When several placements share the ad unit, the event names the first of them in
    // configuration order, whichever one asked for the load.
    OnLoaded().Raise(GetPlacementName(adUnitId));
}

// The network reports an error text and no ad unit id, so subscribers learn only that some
// interstitial failed.
void InterstitialManager::InterstitialFailed(const QString& /*errorMsg*/)
{
    OnFailed().Raise();
}

void InterstitialManager::InterstitialShown(const QString& adUnitId)
{
    OnShown().Raise(GetPlacementName(adUnitId));
}

void InterstitialManager::InterstitialClicked(const QString& adUnitId)
{
    OnClicked().Raise(GetPlacementName(adUnitId));
}

// The placements have cleared their load state by now, so a subscriber can call Load from its
// handler without being turned away as already loaded.
void InterstitialManager::InterstitialDismissed(const QString& adUnitId)
{
    OnDismissed().Raise(GetPlacementName(adUnitId));
}

void InterstitialManager::InterstitialExpired(const QString& adUnitId)
{
    OnExpired().Raise(GetPlacementName(adUnitId));
}

} // namespace QORAdSupport
