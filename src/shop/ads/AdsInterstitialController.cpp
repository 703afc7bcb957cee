/*
 * Loads the full-screen ads of the current game mode and, when asked, shows at most one of them.
 * Loading and showing each read the mode anew through PlacementsOfCurrentMode, so showing looks at
 * the loaded placements only if the mode is still the same. Both do nothing while
 * UserMethods::AllowAds is false.
 */
#include "shop/ads/AdsInterstitialController.h"

#include "framework/navigation/VorlexViewController.h"
#include "game/round/AbstractGameController.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"
#include "shop/ads/AdSupport.h"

namespace Vorlex {

using GameMode = AbstractGameController::GameMode;
using QORAdSupport::AdSupport;
using TessaroConnector::TrackVars;
using Vantorra::TessaroEvents;
using Vantorra::UserMethods;

namespace {

QStringList SetOf(const QString& prefix)
{
    // The list order is the order of trial: "practice" gives practiceA, then practiceB, then
    // practiceC.
    return {prefix + "A", prefix + "B", prefix + "C"};
}

} // namespace

QStringList AdsInterstitialController::PlacementsOfCurrentMode()
{
    switch (AbstractGameController::currentGameMode()) {
    case GameMode::NormalGame:
        return SetOf("gamesummary");
    case GameMode::PracticeMode:
        return SetOf("practice");
    case GameMode::TournamentMode:
        return SetOf("tournamentsummary");
    case GameMode::TeamPlayMode:
        return SetOf("teamplaysummary");
    // The tutorial gets the empty list, on which LoadInterstitialAds returns before any request or
    // event.
    case GameMode::Tutorial:
        break;
    }
    return {};
}

void AdsInterstitialController::Awake()
{
    s_viewController = Engine::GetComponentInParent<Framewell::VorlexViewController>(Item());
    s_viewController->OnBackPressed.Subscribe(this, &AdsInterstitialController::OnBackPressed);
}

void AdsInterstitialController::LoadInterstitialAds()
{
    if (!UserMethods::AllowAds())
        return;
    const QStringList placements = PlacementsOfCurrentMode();
    if (placements.isEmpty())
        return;
    AdSupport::Interstitial().Load(placements);
    TessaroEvents::LogEvent2("InterstitialPlacementsRequested",
                             TrackVars::Create().Add("placementsRequested", placements.join(';')));
}

void AdsInterstitialController::OnBackPressed()
{
    if (showAdOnBack)
        ShowInterstitialAds();
}

void AdsInterstitialController::ShowInterstitialAds()
{
    if (!UserMethods::AllowAds())
        return;
    auto& interstitials = AdSupport::Interstitial();
    for (const QString& placement : PlacementsOfCurrentMode()) {
        // IsReady comes first, so pacing is not asked about a placement that is not ready. With A
        // not ready, B ready but not due and C passing both, C is shown, and firstReadyPlacement
        // names C.
        if (!interstitials.IsReady(placement) || !interstitials.IsTimeForPlacement(placement, true))
            continue;
        TessaroEvents::LogEvent2("ShowPlacement", TrackVars::Create().Add("firstReadyPlacement", placement));
        interstitials.Show(placement);
        return;
    }
}

} // namespace Vorlex
