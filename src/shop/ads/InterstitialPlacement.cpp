/*
 * Connects one interstitial placement to the ad network: Load and Show hand over its ad unit id,
 * and the network's events come back to set or clear a loaded flag. The flags sit in one map by ad
 * unit id, so a load asked for by one placement makes the others of that unit ready too. Load does
 * not touch the flag; it changes when the network answers.
 */
#include "shop/ads/InterstitialPlacement.h"

#include "platform/engine/PerRun.h"
#include "platform/native/AdNetwork.h"
#include "shop/ads/AdSupport.h"

#include <map>

namespace QORAdSupport {

using Platform::AdNetwork;

namespace {

/// Ad unit id to loaded, for every placement of the process; never cleared.
Engine::PerRun<std::map<QString, bool>> m_adUnitLoaded;

} // namespace

bool InterstitialPlacement::IsReady() const
{
    if (m_adUnitId.isEmpty())
        return false;
    // Uses find so that asking adds no entry; a unit that has had no event yet counts as not
    // ready.
    const auto found = m_adUnitLoaded->find(m_adUnitId);
    return found != m_adUnitLoaded->end() && found->second;
}

void InterstitialPlacement::SetReady(bool isReady)
{
    // Without this check, placements configured without an ad unit would all write to one entry
    // under the empty id.
    if (!m_adUnitId.isEmpty())
        (*m_adUnitLoaded)[m_adUnitId] = isReady;
}

void InterstitialPlacement::Load()
{
    if (m_adUnitId.isEmpty())
        return;
    AdSupport::Log("Attempting to load ad with id " + m_adUnitId);
    AdNetwork::Get().RequestInterstitialAd(m_adUnitId, QString());
}

// Does not look at the flag, which stays set until the shown event arrives; asking IsReady is up
// to the caller.
void InterstitialPlacement::Show()
{
    if (m_adUnitId.isEmpty())
        return;
    AdSupport::Log("Attempting to show ad with id " + m_adUnitId);
    AdNetwork::Get().ShowInterstitialAd(m_adUnitId);
}

void InterstitialPlacement::SetupEventListeners()
{
    AdSupport::Log("SetupEventListeners for interstitial with adUnitId: " + m_adUnitId);
    auto& events = AdNetwork::Get().interstitialEvents;
    events.loaded.Subscribe(&m_listener, [this](const QString& id) { OnInterstitialLoaded(id); });
    events.failed.Subscribe(&m_listener, [this](const QString& error) { OnInterstitialFailed(error); });
    events.shown.Subscribe(&m_listener, [this](const QString& id) { OnInterstitialShown(id); });
    // A click changes nothing in the load state.
    events.clicked.Subscribe(&m_listener, [](const QString&) {});
    events.dismissed.Subscribe(&m_listener, [this](const QString& id) { OnInterstitialDismissed(id); });
    events.expired.Subscribe(&m_listener, [this](const QString& id) { OnInterstitialExpired(id); });
}

// The flag stays in the shared map, so a later placement of the same ad unit starts out ready if
// an ad was loaded.
void InterstitialPlacement::RemoveEventListeners()
{
    AdSupport::Log("RemoveEventListeners for interstitial with adUnitId: " + m_adUnitId);
    auto& events = AdNetwork::Get().interstitialEvents;
    for (auto* event :
         {&events.loaded, &events.failed, &events.shown, &events.clicked, &events.dismissed, &events.expired})
        event->Unsubscribe(&m_listener);
}

void InterstitialPlacement::OnInterstitialLoaded(const QString& adUnitId)
{
    // The network announces events of other ad units here as well, so each handler filters first.
    if (!shouldHandleEventWithAdUnitId(adUnitId))
        return;
    AdSupport::Log("Loaded ad with id " + adUnitId);
    SetReady(true);
}

void InterstitialPlacement::OnInterstitialFailed(const QString& errorMsg)
{
    if (!IsFailureAbout(errorMsg))
        return;
    AdSupport::Log("Interstitial failed: " + errorMsg);
    SetReady(false);
}

// An ad on screen is used up, so IsReady says no until another load succeeds.
void InterstitialPlacement::OnInterstitialShown(const QString& adUnitId)
{
    if (shouldHandleEventWithAdUnitId(adUnitId))
        SetReady(false);
}

void InterstitialPlacement::OnInterstitialDismissed(const QString& adUnitId)
{
    if (shouldHandleEventWithAdUnitId(adUnitId))
        SetReady(false);
}

// Clearing the flag also lets the manager's Load request again, which it refuses while the
// placement is ready.
void InterstitialPlacement::OnInterstitialExpired(const QString& adUnitId)
{
    if (shouldHandleEventWithAdUnitId(adUnitId))
        SetReady(false);
}

} // namespace QORAdSupport
