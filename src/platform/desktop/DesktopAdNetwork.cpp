/*
 * Answers ad requests from memory and timers. Each request goes through Later, which counts it and
 * runs its answer after answerDelay; the answer asks RequestError for the outcome and then raises
 * the failed or the loaded event of its kind. Interstitials and videos that have loaded wait as
 * ids in a set until a show call takes them out. Banners have an entry in m_banners from creation
 * to destruction, and the entry has a view only after a load has succeeded.
 */
#include "platform/desktop/DesktopAdNetwork.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/TimedCall.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr auto kRewardCurrency = "reward";
constexpr float kRewardAmount = 1;

// Keeps the order of first appearance across all three kinds, since they share one list: preparing
// "a", "b" and then "b", "c" leaves "a", "b", "c".
void Prepare(QStringList& prepared, const QStringList& adUnitIds)
{
    for (const QString& id : adUnitIds) {
        if (!prepared.contains(id))
            prepared.append(id);
    }
}

} // namespace

void DesktopAdNetwork::InitializeBannerPlugin(const QStringList& adUnitIds)
{
    Prepare(preparedAdUnits, adUnitIds);
}

void DesktopAdNetwork::InitializeInterstitialPlugin(const QStringList& adUnitIds)
{
    Prepare(preparedAdUnits, adUnitIds);
}

void DesktopAdNetwork::InitializeRewardedVideoPlugin(const QStringList& adUnitIds)
{
    Prepare(preparedAdUnits, adUnitIds);
}

// Runs when an answer is due, not when the request is made, so a flag changed during the delay
// still decides the outcome. With both flags set, fails wins.
std::optional<QString> DesktopAdNetwork::RequestError(const QString& adUnitId) const
{
    if (fails)
        return "The request for ad unit " + adUnitId + " failed";
    if (hasNoFill)
        return "No fill for ad unit " + adUnitId;
    return std::nullopt;
}

void DesktopAdNetwork::Later(std::function<void()> answer)
{
    ++requestCount;
    TimedCall::After(answerDelay, {&m_owner, std::move(answer)});
}

void DesktopAdNetwork::CreateBanner(const QString& adUnitId, BannerPosition /*position*/)
{
    // A new id gets an entry with shouldShow false. A known id loses its view but keeps
    // shouldShow, so a banner created again comes up as it was last asked to be.
    Remove(m_banners[adUnitId]);
    Later([this, adUnitId] { LoadBanner(adUnitId); });
}

void DesktopAdNetwork::LoadBanner(const QString& adUnitId)
{
    const auto banner = m_banners.find(adUnitId);
    // The banner may have been destroyed during the delay. Two creations in a row also queue two
    // loads, and the second one finds a view and stops without raising an event.
    if (banner == m_banners.end() || banner->second.view)
        return;
    if (const auto error = RequestError(adUnitId)) {
        bannerEvents.failed.Raise(*error);
        return;
    }
    banner->second.view = SimulatedAd::Show(SimulatedAd::Kind::Banner, adUnitId, {},
                                            {&m_owner, [this, adUnitId] { bannerEvents.clicked.Raise(adUnitId); }}, {});
    // A ShowBanner call made before the load could only store its wish; it takes effect here,
    // before listeners hear of the load.
    SetActive(banner->second.view->Item(), banner->second.shouldShow);
    bannerEvents.loaded.Raise(kBannerHeight);
}

void DesktopAdNetwork::ShowBanner(const QString& adUnitId, bool shouldShow)
{
    const auto banner = m_banners.find(adUnitId);
    if (banner == m_banners.end())
        return;
    banner->second.shouldShow = shouldShow;
    if (banner->second.view)
        SetActive(banner->second.view->Item(), shouldShow);
}

void DesktopAdNetwork::DestroyBanner(const QString& adUnitId)
{
    const auto banner = m_banners.find(adUnitId);
    if (banner == m_banners.end())
        return;
    // The view has to go first: erasing the entry drops just a QPointer, which does not own what
    // it points to.
    Remove(banner->second);
    m_banners.erase(banner);
}

void DesktopAdNetwork::Remove(Banner& banner)
{
    if (banner.view)
        banner.view->Remove();
    // A QPointer clears itself only when its object is destroyed. Clearing it here lets LoadBanner
    // see the entry as empty at once, whenever that happens.
    banner.view = nullptr;
}

QStringList DesktopAdNetwork::VisibleBanners() const
{
    QStringList visible;
    for (const auto& [id, banner] : m_banners) {
        if (banner.view && IsActive(banner.view->Item()))
            visible.append(id);
    }
    return visible;
}

void DesktopAdNetwork::RequestInterstitialAd(const QString& adUnitId, const QString& /*keywords*/)
{
    Later([this, adUnitId] {
        if (const auto error = RequestError(adUnitId))
            return interstitialEvents.failed.Raise(*error);
        // Being a set, it counts two loads of one ad unit before a show as one ad.
        m_interstitials.insert(adUnitId);
        interstitialEvents.loaded.Raise(adUnitId);
    });
}

void DesktopAdNetwork::ShowInterstitialAd(const QString& adUnitId)
{
    // Erasing both checks for the ad and uses it up, so a second show without a new request
    // removes 0 ids and fails.
    if (!m_interstitials.erase(adUnitId))
        return interstitialEvents.failed.Raise("No ad is loaded for ad unit " + adUnitId);
    SimulatedAd::Show(SimulatedAd::Kind::Interstitial, adUnitId, {},
                      {&m_owner, [this, adUnitId] { interstitialEvents.clicked.Raise(adUnitId); }},
                      {&m_owner, [this, adUnitId] { interstitialEvents.dismissed.Raise(adUnitId); }});
    interstitialEvents.shown.Raise(adUnitId);
}

void DesktopAdNetwork::RequestRewardedVideo(const QString& adUnitId, double /*latitude*/, double /*longitude*/)
{
    Later([this, adUnitId] {
        if (const auto error = RequestError(adUnitId))
            return rewardedVideoEvents.failed.Raise(*error);
        m_videos.insert(adUnitId);
        rewardedVideoEvents.loaded.Raise(adUnitId);
    });
}

void DesktopAdNetwork::ShowRewardedVideo(const QString& adUnitId)
{
    // Because fails is tested first, a show refused by it leaves the loaded video in m_videos for
    // a later try.
    if (fails || !m_videos.erase(adUnitId))
        return rewardedVideoEvents.failedToPlay.Raise("The video of ad unit " + adUnitId + " cannot play");
    // The reward is raised before the closing, so a listener that acts on closed already knows of
    // it. A video left early raises closed alone.
    const auto closed = [this, adUnitId](bool watched) {
        if (watched)
            rewardedVideoEvents.receivedReward.Raise(adUnitId, kRewardCurrency, kRewardAmount);
        rewardedVideoEvents.closed.Raise(adUnitId);
    };
    SimulatedAd::Show(SimulatedAd::Kind::Video, adUnitId, videoLength, {}, {&m_owner, closed});
    rewardedVideoEvents.shown.Raise(adUnitId);
}

} // namespace Platform
