/*
 * Relays the ad network's rewarded-video callbacks, which identify an ad by its ad unit id, as
 * class-wide events that name the placement. Initialize sets up the network and subscribes through
 * a private listener object; a callback then looks up the placement, logs a line and raises the
 * matching static event. The two failure events carry just the network's error text. Terminate
 * takes the manager's own subscriptions back and leaves the listeners of the static events alone.
 */
#include "shop/ads/RewardedVideoManager.h"

#include "platform/engine/PerRun.h"
#include "platform/native/AdNetwork.h"

namespace QORAdSupport {

using Platform::AdNetwork;

namespace {

struct Events {
    RewardedVideoManager::PlacementEvent loaded;
    RewardedVideoManager::ErrorEvent failed;
    RewardedVideoManager::PlacementEvent expired;
    RewardedVideoManager::PlacementEvent shown;
    RewardedVideoManager::ErrorEvent failedToPlay;
    Engine::Event<RewardedVideoManager::RewardedVideoData> receivedReward;
    RewardedVideoManager::PlacementEvent closed;
    RewardedVideoManager::PlacementEvent leavingApplication;
};

// The static accessors below hand out references into this one set, so subscribing needs no
// manager instance.
Engine::PerRun<Events> s_events;

// An ad unit without a placement gives an empty name, so its log line ends in "placement <>".
QString NameText(const std::optional<QString>& placement)
{
    return placement.value_or(QString());
}

} // namespace

QString RewardedVideoManager::RewardedVideoData::ToString() const
{
    // Placement "shop", currency "coins" and amount 5 give "Placement: shop, CurrencyType: coins,
    // Amount: 5"; without a placement the first value is blank.
    return QString("Placement: %1, CurrencyType: %2, Amount: %3").arg(NameText(Placement), CurrencyType).arg(Amount);
}

// The listener is a bare QObject that serves as the owner key under which Initialize subscribes
// and Terminate unsubscribes.
RewardedVideoManager::RewardedVideoManager()
    : m_listener(std::make_unique<QObject>())
{
}

RewardedVideoManager::~RewardedVideoManager() = default;

RewardedVideoManager::PlacementEvent& RewardedVideoManager::OnLoaded()
{
    return s_events->loaded;
}

RewardedVideoManager::ErrorEvent& RewardedVideoManager::OnFailed()
{
    return s_events->failed;
}

RewardedVideoManager::PlacementEvent& RewardedVideoManager::OnExpired()
{
    return s_events->expired;
}

RewardedVideoManager::PlacementEvent& RewardedVideoManager::OnShown()
{
    return s_events->shown;
}

RewardedVideoManager::ErrorEvent& RewardedVideoManager::OnFailedToPlay()
{
    return s_events->failedToPlay;
}

Engine::Event<RewardedVideoManager::RewardedVideoData>& RewardedVideoManager::OnReceivedReward()
{
    return s_events->receivedReward;
}

RewardedVideoManager::PlacementEvent& RewardedVideoManager::OnClosed()
{
    return s_events->closed;
}

RewardedVideoManager::PlacementEvent& RewardedVideoManager::OnRewardedVideoLeavingApplication()
{
    return s_events->leavingApplication;
}

void RewardedVideoManager::Initialize(const AdFormatConfiguration& configuration)
{
    // Returning here keeps a repeated call from subscribing the same callbacks a second time.
    if (m_initialized) {
        Log("Already initialized!");
        return;
    }
    Log("Initialize manager for rewarded video");
    // The base goes first: DistinctAdUnitIds() below is given no configuration, so the base must
    // have taken it in by then.
    FullscreenAdManager::Initialize(configuration);
    auto& network = AdNetwork::Get();
    network.InitializeRewardedVideoPlugin(DistinctAdUnitIds());
    // Without placements only the start of rewarded video is skipped; the plugin is still set up
    // and the subscriptions are still made.
    if (configuration.HasPlacements()) {
        Log("Starting rewarded video");
        network.InitializeRewardedVideo();
    }

    auto& events = network.rewardedVideoEvents;
    QObject* owner = m_listener.get();
    events.loaded.Subscribe(
        owner, [this](const QString& id) { Report(OnLoaded(), "Rewarded video loaded for placement <", id); });
    // A failure arrives as text without an ad unit id, so there is no placement to look up and the
    // error is passed on as it is.
    events.failed.Subscribe(owner, [](const QString& error) {
        Log("Rewarded video failed: " + error);
        OnFailed().Raise(error);
    });
    events.expired.Subscribe(
        owner, [this](const QString& id) { Report(OnExpired(), "Rewarded video expired for placement <", id); });
    events.shown.Subscribe(
        owner, [this](const QString& id) { Report(OnShown(), "Rewarded video shown for placement <", id); });
    events.failedToPlay.Subscribe(owner, [](const QString& error) {
        Log("Rewarded video failed to play: " + error);
        OnFailedToPlay().Raise(error);
    });
    events.receivedReward.Subscribe(owner, [this](const QString& id, const QString& currency, float amount) {
        RewardedVideoReceivedReward(id, currency, amount);
    });
    events.closed.Subscribe(
        owner, [this](const QString& id) { Report(OnClosed(), "Rewarded video closed for placement <", id); });
    events.leavingApplication.Subscribe(owner, [this](const QString& id) {
        Report(OnRewardedVideoLeavingApplication(), "Rewarded video leaving application for placement <", id);
    });
}

void RewardedVideoManager::Terminate()
{
    FullscreenAdManager::Terminate();
    auto& events = AdNetwork::Get().rewardedVideoEvents;
    // These events share one type and fit in one list; receivedReward has other arguments and is
    // handled after the loop. An event newly subscribed in Initialize must be added here too, or
    // its callback would outlast Terminate.
    for (auto* event : {&events.loaded, &events.failed, &events.expired, &events.shown, &events.failedToPlay,
                        &events.closed, &events.leavingApplication})
        event->Unsubscribe(m_listener.get());
    events.receivedReward.Unsubscribe(m_listener.get());
}

// The line has to end with the opening "<", since the name and the ">" are appended here. The
// event is raised even when no placement has the ad unit; listeners then get an empty optional and
// must allow for it.
void RewardedVideoManager::Report(PlacementEvent& event, const QString& line, const QString& adUnitId) const
{
    const auto placement = GetPlacementName(adUnitId);
    Log(line + NameText(placement) + ">");
    event.Raise(placement);
}

// A reward carries more than an id, so it does not go through Report. Like there, an unknown ad
// unit does not stop the event: the data then goes out with an empty Placement, and the logged ad
// unit id still tells which ad it was.
void RewardedVideoManager::RewardedVideoReceivedReward(const QString& adUnitId, const QString& currencyType,
                                                       float amount)
{
    const RewardedVideoData data{
        .Placement = GetPlacementName(adUnitId), .CurrencyType = currencyType, .Amount = amount};
    Log("Rewarded video received reward for placement <" + NameText(data.Placement) + "> with reward data "
        + QString("AdUnitId: %1, CurrencyType: %2, Amount: %3").arg(adUnitId, currencyType).arg(amount));
    OnReceivedReward().Raise(data);
}

} // namespace QORAdSupport
