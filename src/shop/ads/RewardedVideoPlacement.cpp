/*
 * Tracks whether each rewarded-video ad unit is unloaded, requested or ready, and sends the load
 * and show requests to the network. The state sits in a map keyed by ad unit id, so placements
 * with the same id share it. Load marks the unit Pending; the network's callbacks then move it to
 * Ready, or back to None on failure, expiry, showing or closing. They reach a placement between
 * SetupEventListeners and RemoveEventListeners; without them a finished load would leave the unit
 * Pending and Load would keep returning early.
 */
#include "shop/ads/RewardedVideoPlacement.h"

#include "platform/engine/PerRun.h"
#include "platform/native/AdNetwork.h"
#include "shop/ads/AdSupport.h"

#include <map>

namespace QORAdSupport {

using Platform::AdNetwork;

namespace {

/// Ad unit id to state, for every placement of the process; never cleared. An absent ad unit has none.
Engine::PerRun<std::map<QString, RewardedVideoPlacement::State>> m_adUnitLoaded;

} // namespace

RewardedVideoPlacement::State RewardedVideoPlacement::GetState() const
{
    if (m_adUnitId.isEmpty())
        return State::None;
    // Looking up with find keeps a mere query from adding an entry to the map.
    const auto found = m_adUnitLoaded->find(m_adUnitId);
    return found == m_adUnitLoaded->end() ? State::None : found->second;
}

void RewardedVideoPlacement::SetState(State state)
{
    // An empty id is not stored, or all placements without an ad unit would share one state under
    // the empty key.
    if (!m_adUnitId.isEmpty())
        (*m_adUnitLoaded)[m_adUnitId] = state;
}

void RewardedVideoPlacement::Load()
{
    if (IsReady()) {
        AdSupport::Log("Rewarded video already loaded with id " + m_adUnitId);
        return;
    }
    if (IsPending()) {
        AdSupport::Log("Rewarded video already requested with id " + m_adUnitId);
        return;
    }
    // An empty id has state None and so passes both checks above; it has to be stopped here,
    // before the request.
    if (m_adUnitId.isEmpty())
        return;
    AdSupport::Log("Attempting to load rewarded video with id " + m_adUnitId);
    // Pending is set before the request, so that an answer arriving during the call is not
    // overwritten by it afterwards.
    SetState(State::Pending);
    AdNetwork::Get().RequestRewardedVideo(m_adUnitId, AdNetwork::kNoLocation, AdNetwork::kNoLocation);
}

// Neither checks IsReady nor changes the state; the unit goes back to None when the network
// reports the video shown, closed or failed to play.
void RewardedVideoPlacement::Show()
{
    if (m_adUnitId.isEmpty())
        return;
    AdSupport::Log("Attempting to show rewarded video with id " + m_adUnitId);
    AdNetwork::Get().ShowRewardedVideo(m_adUnitId);
}

// The network's events reach every subscribed placement, so one for ad unit "A" must ignore an
// event about "B".
void RewardedVideoPlacement::Follow(const QString& adUnitId, const QString& line, State state)
{
    if (!ShouldHandleEventWithAdUnitId(adUnitId))
        return;
    AdSupport::Log(line + adUnitId);
    SetState(state);
}

// Failures come as text alone, so IsFailureAbout decides from the message whether this ad unit is
// meant. Going back to None lets Load ask again.
void RewardedVideoPlacement::FollowFailure(const QString& errorMsg, const QString& line)
{
    if (!IsFailureAbout(errorMsg))
        return;
    AdSupport::Log(line + errorMsg);
    SetState(State::None);
}

void RewardedVideoPlacement::SetupEventListeners()
{
    AdSupport::Log("SetupEventListeners for rewarded video with adUnitId: " + m_adUnitId);
    auto& events = AdNetwork::Get().rewardedVideoEvents;
    auto* owner = &m_listener;
    events.loaded.Subscribe(owner,
                            [this](const QString& id) { Follow(id, "Rewarded video loaded with id ", State::Ready); });
    events.failed.Subscribe(owner, [this](const QString& error) { FollowFailure(error, "Rewarded video failed: "); });
    events.failedToPlay.Subscribe(
        owner, [this](const QString& error) { FollowFailure(error, "Rewarded video failed to play: "); });
    events.expired.Subscribe(owner,
                             [this](const QString& id) { Follow(id, "Rewarded video expired with id ", State::None); });
    events.closed.Subscribe(owner,
                            [this](const QString& id) { Follow(id, "Rewarded video closed with id ", State::None); });
    events.leavingApplication.Subscribe(owner, [](const QString&) {});
    // The manager reports rewards.
    events.receivedReward.Subscribe(owner, [](const QString&, const QString&, float) {});
    // Showing uses the loaded video up, so the unit leaves Ready here already and the next Load is
    // not turned away as loaded.
    events.shown.Subscribe(owner,
                           [this](const QString& id) { Follow(id, "Rewarded video shown with id ", State::None); });
}

void RewardedVideoPlacement::RemoveEventListeners()
{
    AdSupport::Log("RemoveEventListeners for rewarded video with adUnitId: " + m_adUnitId);
    auto& events = AdNetwork::Get().rewardedVideoEvents;
    // Has to cover what SetupEventListeners subscribes; receivedReward has a different type and
    // cannot join the list.
    for (auto* event : {&events.loaded, &events.failed, &events.failedToPlay, &events.expired, &events.closed,
                        &events.leavingApplication, &events.shown})
        event->Unsubscribe(&m_listener);
    events.receivedReward.Unsubscribe(&m_listener);
}

} // namespace QORAdSupport
