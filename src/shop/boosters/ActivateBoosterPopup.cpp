/*
 * Sells a booster for its catalogue price or for a watched video. Initialize ties the popup to a
 * button; BuyProduct queues an order that ends in PurchaseDone, and WatchAds waits for the reward
 * or failure event of the video. Both ways to success meet in Activated, which stores the booster
 * as active, closes the popup if it still belongs to that button and lets the button show it. As
 * the popup can move to another button meanwhile, each way remembers its own button instead of
 * relying on m_boosterButton at the end.
 */
#include "shop/boosters/ActivateBoosterPopup.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "shop/ads/AdSupport.h"
#include "shop/ads/AdsRewardedVideo.h"
#include "shop/boosters/BoosterABButton.h"
#include "shop/purchases/VorlexGameController.h"

namespace Vorlex {

using Engine::RichText;
using Framewell::Localize;
using QORAdSupport::RewardedVideoManager;
using TessaroConnector::FilePersistantManager;

namespace {

/// The team game summary's popup moves aside while the booster of the last round is not on offer there.
constexpr qreal kTeamGameSummaryOffset = 60;
constexpr int kLastOffsetRound = 1;

// Gives 60 only on the team game summary with a game in round 1 or lower; round 2, another view,
// or no view or game gives 0.
[[nodiscard]] qreal HorizontalOffset()
{
    auto* navigation = Framewell::NavigationManager::Instance();
    const Framewell::ViewController* view = navigation ? navigation->CurrentView() : nullptr;
    if (!view || !view->Item() || view->Item()->objectName() != "TeamGameSummaryView")
        return 0;
    const auto game = Vantorra::TeamplayMethods::TeamGame();
    return game && game->round <= kLastOffsetRound ? kTeamGameSummaryOffset : 0;
}

} // namespace

void ActivateBoosterPopup::Initialize(BoosterABButton* btn, bool rotate)
{
    if (m_rectTransform)
        m_rectTransform->setX(HorizontalOffset());
    // The button that had the popup until now takes taps again.
    if (m_boosterButton && m_boosterButton != btn)
        m_boosterButton->UpdateView();
    m_boosterButton = btn;
    // Emitted after the assignment, because whoever reacts reads Target(), which goes through
    // m_boosterButton.
    emit targetChanged();
    if (m_panelBG)
        m_panelBG->setProperty("mirrored", rotate);
    // A popup that is not active yet gets its prices from OnEnable; one that is already open and
    // moves to another button needs them refreshed here.
    if (IsActiveAndEnabled()) {
        UpdateInkPrice();
        UpdateRewardedPrice();
    }
}

QQuickItem* ActivateBoosterPopup::Target() const
{
    return m_boosterButton ? m_boosterButton->GetButton() : nullptr;
}

void ActivateBoosterPopup::OnEnable()
{
    // A video that finishes loading while the popup is open changes the offer at once. The direct
    // updates below cover what happened before this subscription.
    RewardedVideoManager::OnLoaded().Subscribe(this, &ActivateBoosterPopup::OnLoaded);
    UpdateInkPrice();
    UpdateRewardedPrice();
}

void ActivateBoosterPopup::OnDisable()
{
    RewardedVideoManager::OnLoaded().Unsubscribe(this);
}

void ActivateBoosterPopup::UpdateInkPrice()
{
    if (!m_inkPrice || !m_boosterButton)
        return;
    const auto product = Vantorra::CommerceMethods::GetProductWithName(m_boosterButton->boosterName());
    // The text is emptied so that the price of the previous button's booster does not stay on the
    // label.
    if (!product || product->prices.empty()) {
        m_inkPrice->SetText(QString());
        return;
    }
    // Just the first price is shown. The sprite is named after the currency's number: currency 2
    // with amount 500 shows sprite "2" followed by 500.
    const TessaroConnector::CommercePrice& price = product->prices[0];
    m_inkPrice->SetRichText(RichText::Sprite(QString::number(price.currency)) + " "
                            + Framewell::LocalizationManager::Integer(price.amount));
}

void ActivateBoosterPopup::UpdateRewardedPrice()
{
    // Asked once, so that the button and the label cannot disagree.
    const bool canShow = AdsRewardedVideo::CanShowAd();
    if (m_rewardedVideoButton) {
        if (canShow)
            m_rewardedVideoButton->SetActive();
        else
            m_rewardedVideoButton->SetInactive();
    }
    if (!m_rewardedPrice)
        return;
    if (canShow)
        m_rewardedPrice->SetRichText(RichText::Sprite("play-icon") + " "
                                     + Framewell::LocalizationManager::ToUpper(Localize("WALLPAPER_BUTTON_FREE")));
    else
        m_rewardedPrice->SetText(Framewell::LocalizationManager::ToUpper(Localize("BOOSTER_REWARDED_RECHARGING")));
}

// The placement does not matter here, since CanShowAd is asked afresh.
void ActivateBoosterPopup::OnLoaded(const std::optional<QString>& /*msg*/)
{
    UpdateRewardedPrice();
}

void ActivateBoosterPopup::BuyProduct()
{
    Engine::Shielded([&] {
        PurchaseAssistant* assistant = VorlexGameController::Assistant();
        if (!m_boosterButton || !assistant)
            return;
        // The callback holds this guarded copy: m_boosterButton may point to another button when
        // the result comes, and the copy turns null if the button is destroyed first.
        const QPointer<BoosterABButton> ordered = m_boosterButton;
        const bool isQueued = assistant->AddPurchaseOrder(
            ordered->boosterName(), {this, [this, ordered](bool successful) { PurchaseDone(ordered, successful); }});
        if (isQueued)
            assistant->TryPurchase();
    });
}

void ActivateBoosterPopup::PurchaseDone(const QPointer<BoosterABButton>& ordered, bool successful)
{
    if (!ordered)
        return;
    // If the popup moved from button A to B while A's purchase ran, this is false for A. A failure
    // must then free A here, as closing the popup would only update B.
    const bool isShown = IsActiveAndEnabled() && m_boosterButton == ordered;
    if (!successful) {
        // The popup stays open for another try; a button that no longer has it takes taps again.
        if (!isShown)
            ordered->UpdateView();
        return;
    }
    // Set before Activated, so the flag is in place when the button shows its activation.
    ordered->ActivatedWithInk = true;
    Activated(ordered);
}

void ActivateBoosterPopup::WatchAds()
{
    Engine::Shielded([&] {
        if (!m_boosterButton)
            return;
        m_watchingFor = m_boosterButton;
        // A second tap would otherwise add the same handlers again. They are subscribed before
        // ShowAd, so a failure reported during that call is not missed.
        RemoveVideoListeners();
        RewardedVideoManager::OnReceivedReward().Subscribe(&m_videoListener,
                                                           [this](const auto& data) { OnReceivedVideoReward(data); });
        RewardedVideoManager::OnFailedToPlay().Subscribe(
            &m_videoListener, [this](const QString& error) { OnRewardedVideoFailedToPlay(error); });
        AdsRewardedVideo::ShowAd();
    });
}

void ActivateBoosterPopup::OnReceivedVideoReward(const RewardedVideoManager::RewardedVideoData& /*data*/)
{
    RemoveVideoListeners();
    // Emptied before the booster is activated, so a later result finds no button to reward twice.
    const QPointer<BoosterABButton> watched = std::exchange(m_watchingFor, nullptr);
    if (!watched)
        return;
    watched->ActivatedWithAds = true;
    Activated(watched);
}

void ActivateBoosterPopup::OnRewardedVideoFailedToPlay(const QString& /*errorMsg*/)
{
    RemoveVideoListeners();
    const QPointer<BoosterABButton> watched = std::exchange(m_watchingFor, nullptr);
    // Dismiss updates only the popup's current button, so a different one that was waiting for the
    // video is updated here.
    if (watched && watched != m_boosterButton)
        watched->UpdateView();
    Dismiss();
}

void ActivateBoosterPopup::Activated(BoosterABButton* button)
{
    // Stored before Dismiss, whose UpdateView reads this state; the other way round the button
    // would become tappable again.
    FilePersistantManager::SetBoosterActive(button->boosterName());
    if (m_boosterButton == button)
        Dismiss();
    // Comes last, so that the activation animation is started after the one UpdateView starts
    // during Dismiss.
    button->Activate();
}

void ActivateBoosterPopup::RemoveVideoListeners()
{
    RewardedVideoManager::OnReceivedReward().Unsubscribe(&m_videoListener);
    RewardedVideoManager::OnFailedToPlay().Unsubscribe(&m_videoListener);
}

// Leaves m_watchingFor and the video subscriptions in place, so a reward that arrives after the
// popup was closed still reaches its button.
void ActivateBoosterPopup::Dismiss()
{
    Engine::Shielded([&] {
        if (m_boosterButton)
            m_boosterButton->UpdateView();
        if (Item())
            Engine::SetActive(Item(), false);
        if (m_rewardedVideoButton)
            m_rewardedVideoButton->SetInactive();
    });
}

} // namespace Vorlex
