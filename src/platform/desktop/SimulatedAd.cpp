/*
 * Puts a simulated ad on the stage and tracks it until it goes. Show loads the view and fills the
 * ad in, Update advances a video's played time and watches the back key, and Close reports the
 * outcome, while Remove skips the report.
 */
#include "platform/desktop/SimulatedAd.h"

#include "platform/engine/Shielded.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Stage.h"

namespace Platform {

using namespace Engine;

namespace {

QUrl ViewOf(SimulatedAd::Kind kind)
{
    switch (kind) {
    case SimulatedAd::Kind::Banner:
        return QUrl("qrc:/qml/Vorlex/Desktop/BannerAdView.qml");
    case SimulatedAd::Kind::Interstitial:
        return QUrl("qrc:/qml/Vorlex/Desktop/InterstitialAdView.qml");
    case SimulatedAd::Kind::Video:
        break;
    }
    return QUrl("qrc:/qml/Vorlex/Desktop/VideoAdView.qml");
}

SimulatedAd* TopFullscreenAd()
{
    // Banners are dropped first, so one loaded later cannot keep a full-screen ad from getting the
    // back key.
    auto ads = Scene::FindObjectsOfType<SimulatedAd>();
    std::erase_if(ads, [](const SimulatedAd* ad) { return ad->IsBanner(); });
    return ads.empty() ? nullptr : ads.back();
}

} // namespace

SimulatedAd* SimulatedAd::Show(Kind kind, const QString& adUnitId, Seconds length, Callback<> clicked, Closed closed)
{
    auto* ad = GetComponent<SimulatedAd>(Stage::Get().Load(ViewOf(kind)));
    ad->m_kind = kind;
    ad->m_adUnitId = adUnitId;
    ad->m_length = length;
    ad->m_clicked = std::move(clicked);
    ad->m_closed = std::move(closed);
    // The view was loaded before these fields were set, so its bindings have to read them again.
    emit ad->changed();
    return ad;
}

void SimulatedAd::Close()
{
    Engine::Shielded([&] {
        const bool watched = m_kind == Kind::Video && IsFinished();
        // Removal comes before the callback, so the ad goes away even when the callback throws.
        Remove();
        m_closed(watched);
    });
}

void SimulatedAd::Remove()
{
    Destroy(Item());
}

double SimulatedAd::Progress() const
{
    // Having played 7.5 of 30 seconds gives 0.25. The cap absorbs the overshoot of the last frame,
    // and a zero length counts as complete instead of being divided by.
    return m_length > Seconds::zero() ? std::min(1.0, m_played / m_length) : 1.0;
}

void SimulatedAd::Update()
{
    if (m_kind == Kind::Banner)
        return;
    if (m_kind == Kind::Video && !IsFinished()) {
        m_played += Clock::DeltaTime();
        emit changed();
    }
    // A full-screen ad takes the back key, as it does on the device.
    if (!Input::IsBackPressed() || TopFullscreenAd() != this)
        return;
    Input::ConsumeBackKey();
    Close();
}

} // namespace Platform
