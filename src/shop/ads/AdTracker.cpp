/*
 * Subscribes to events of the interstitial and rewarded video managers and passes them on to
 * TessaroEvents::LogEvent2 under fixed names. Initialize builds most handlers from two factories,
 * PlacementLogger for events that carry a placement and ErrorLogger for those that carry an error
 * text, while LogReward reports what the player earned.
 */
#include "shop/ads/AdTracker.h"

#include "framework/core/Debug.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "platform/engine/scene/Scene.h"
#include "shop/ads/AdSupport.h"

namespace Vorlex {

using namespace QORAdSupport;
using TessaroConnector::TrackVars;
using Vantorra::TessaroEvents;

namespace {

using Placement = std::optional<QString>;

/// The placement goes under "adUnitId"; an ad unit that no placement has sends the event without it.
auto PlacementLogger(const char* eventName)
{
    // Only the pointer to the name is captured, so the name must live as long as the handler; the
    // string literals passed in Initialize do.
    return [eventName](const Placement& placement) {
        auto variables = TrackVars::Create();
        if (placement)
            variables.Add("adUnitId", *placement);
        TessaroEvents::LogEvent2(eventName, variables);
    };
}

auto ErrorLogger(const char* eventName)
{
    return [eventName](const QString& errorMsg) {
        TessaroEvents::LogEvent2(eventName, TrackVars::Create().Add("errorMsg", errorMsg));
    };
}

void LogReward(const RewardedVideoManager::RewardedVideoData& data)
{
    // Unlike the placement events, a reward without a placement still sends its key, with an empty
    // text. An amount of 5 goes out as the double 5.0.
    TessaroEvents::LogEvent2("RewardedVideoReceivedReward",
                             TrackVars::Create()
                                 .Add("placement", data.Placement.value_or(QString()))
                                 .Add("currencyType", data.CurrencyType)
                                 .Add("amount", double(data.Amount)));
}

} // namespace

AdTracker* AdTracker::Instance()
{
    // The search runs only while no tracker is known. The QPointer turns null when its object is
    // destroyed, so the next call after that searches again.
    if (!s_instance)
        s_instance = Engine::Scene::FindObjectOfType<AdTracker>();
    return s_instance;
}

void AdTracker::Initialize()
{
    InterstitialManager::OnLoaded().Subscribe(this, PlacementLogger("InterstitialLoaded"));
    InterstitialManager::OnShown().Subscribe(this, PlacementLogger("InterstitialShown"));
    InterstitialManager::OnClicked().Subscribe(this, PlacementLogger("InterstitialClicked"));
    InterstitialManager::OnDismissed().Subscribe(this, PlacementLogger("InterstitialDismissed"));
    InterstitialManager::OnExpired().Subscribe(this, PlacementLogger("InterstitialExpired"));

    RewardedVideoManager::OnLoaded().Subscribe(this, PlacementLogger("RewardedVideoLoaded"));
    // This failure also writes an error to the debug log, hence the handler of its own; the
    // ErrorLogger inside is made and called on the spot.
    RewardedVideoManager::OnFailed().Subscribe(this, [](const QString& errorMsg) {
        Framewell::Debug::LogError("RewardedVideoFailed");
        ErrorLogger("RewardedVideoFailed")(errorMsg);
    });
    RewardedVideoManager::OnFailedToPlay().Subscribe(this, ErrorLogger("RewardedVideoFailedToPlay"));
    RewardedVideoManager::OnExpired().Subscribe(this, PlacementLogger("RewardedVideoExpired"));
    RewardedVideoManager::OnShown().Subscribe(this, PlacementLogger("RewardedVideoShown"));
    RewardedVideoManager::OnClosed().Subscribe(this, PlacementLogger("RewardedVideoClosed"));
    RewardedVideoManager::OnReceivedReward().Subscribe(this, LogReward);
    RewardedVideoManager::OnRewardedVideoLeavingApplication().Subscribe(
        this, PlacementLogger("RewardedVideoLeavingApplication"));
}

} // namespace Vorlex
