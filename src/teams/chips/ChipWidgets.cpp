/*
 * Keeps the chip displays of the team screens in step with the wallet, and fills the rows that
 * sell chip packs. Three of the widgets register with CommerceMethods when they start and redraw
 * from the wallet handed to OnChipWalletUpdated, checking it for null first. The play button and
 * the counter also read the cached wallet when they come into view, so they need not wait for the
 * next update. A pack row takes its texts and product from the offer configuration and passes its
 * buy button's purchases on as an event of its own.
 */
#include "teams/chips/ChipWidgets.h"

#include "framework/effects/AnimateLabel.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/offers/ModalNavigationController.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Clock.h"

namespace Vorlex {

using Framewell::LocalizationManager;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::CommerceMethods;

int TimeUntilChipsRefill::MinutesUntilRefill(qint64 referenceMs, qint64 nowMs)
{
    // Whole minutes count: 25 minutes and 40 seconds after the reference leave 60 - 25 = 35. With
    // the reference 25 minutes ahead, elapsed is -25 and stays negative under %, so adding 60
    // gives 35 into the hour and 25 to go. Exactly on the hour the result is 60, not 0.
    const qint64 elapsedMinutes = (nowMs - referenceMs) / 60000;
    // A reference time ahead of the clock counts down the same way as one behind it.
    const qint64 intoHour = ((elapsedMinutes % 60) + 60) % 60;
    return int(60 - intoHour);
}

void TimeUntilChipsRefill::Start()
{
    CommerceMethods::RegisterChipWalletListener({this, &TimeUntilChipsRefill::OnChipWalletUpdated});
}

void TimeUntilChipsRefill::OnChipWalletUpdated(const ChipWallet& wallet)
{
    if (!m_chipText)
        return;
    // At 99 chips the countdown shows; from 100 on, the full text replaces it and the tag line
    // goes.
    if (wallet && wallet->amount < kRefillCeiling) {
        const int minutes = MinutesUntilRefill(wallet->autoRefillTimestamp, Engine::Clock::Now().toMSecsSinceEpoch());
        Engine::SetActive(m_tagLine, true);
        m_chipText->SetText(LocalizationManager::ToUpper(
            LocalizeCount("TEAM_CLAIM_CHIPS_LEFT_TO_CLAIM", ChipsPerFill, ChipsPerFill, minutes)));
    } else {
        m_chipText->SetText(LocalizationManager::ToUpper(Localize("TEAM_CLAIM_CHIPS_FULL")));
        Engine::SetActive(m_tagLine, false);
    }
}

void TeamPlayButton::Start()
{
    CommerceMethods::RegisterChipWalletListener({this, &TeamPlayButton::OnChipWalletUpdated});
}

void TeamPlayButton::OnChipWalletUpdated(const ChipWallet& wallet)
{
    QString key = "TEAM_NOT_ENOUGH_CHIPS";
    bool clickable = false;
    // A running team game is asked about first, because it can be continued with any balance, even
    // without a wallet.
    if (Vantorra::TeamplayHelper::HasActiveTeamGame()) {
        key = "TUTORIAL_BUTTON_CONTINUE";
        clickable = true;
    } else if (wallet && wallet->amount >= kMinimumChips) {
        key = "Play";
        clickable = true;
    }
    if (m_button)
        m_button->SetInteractable(clickable);
    if (m_text)
        Framewell::EmojiTextExtension::DoEmojiText(m_text, Localize(key));
}

// A team game may have begun or ended since the last wallet update, so text and click state are
// worked out again here. With no wallet cached, the button stays as it was.
void TeamPlayButton::OnWillShow()
{
    if (const auto wallet = CommerceMethods::GetCachedCommerceWalletChips())
        OnChipWalletUpdated(wallet);
}

void ChipCounter::Start()
{
    CommerceMethods::RegisterChipWalletListener({this, &ChipCounter::OnChipWalletUpdated});
}

void ChipCounter::OnEnable()
{
    if (const auto wallet = CommerceMethods::GetCachedCommerceWalletChips(); wallet && m_chipText)
        Engine::GetComponent<Framewell::AnimateLabel>(m_chipText)->Jump(wallet->amount);
}

void ChipCounter::OnChipWalletUpdated(const ChipWallet& wallet)
{
    if (!wallet || !m_chipText)
        return;
    Engine::GetComponent<Framewell::AnimateLabel>(m_chipText)->RollTo(wallet->amount, Engine::Seconds(0.4));
}

void ChipPackController::SetProductInfo(const ProductPtr& product, const QString& amount, const QString& description,
                                        const QString& icon)
{
    m_product = product;
    if (m_amountText)
        m_amountText->SetText(amount);
    if (m_descriptionText)
        m_descriptionText->SetText(description);
    if (m_iconImage)
        m_iconImage->SetSource(icon);
    if (!m_buyButton)
        return;
    m_buyButton->SetToProduct(product, true, false, true);
    // A row can be filled more than once. Dropping the earlier subscription first keeps one
    // purchase from being raised twice.
    m_buyButton->productPurchased.Unsubscribe(this);
    m_buyButton->productPurchased.Subscribe(this, &ChipPackController::ProductPurchased);
}

void ChipPackController::ProductPurchased(const ProductPtr& bought)
{
    // Listeners hear of the purchase before the offer closes. Only Initialize sets m_inOffer, so a
    // row filled directly through SetProductInfo leaves the navigation alone.
    productPurchased.Raise(bought);
    // In the offer of more chips, a pack bought is the offer taken.
    if (auto* offers = Framewell::ModalNavigationController::Find(); m_inOffer && offers)
        offers->Pop();
}

void ChipPackController::SetStyle(const QString& background, int height)
{
    if (m_background)
        m_background->setProperty("style", background);
    Item()->setProperty("shortestHeight", height);
}

void ChipPackController::SetAsNormal()
{
    SetStyle(normalCellBackground, heightNormalCell);
}

void ChipPackController::SetAsBottom()
{
    SetStyle(bottomCellBackground, heightBottomCell);
}

void ChipPackController::Initialize(const Framewell::CellConfig& config)
{
    m_inOffer = true;
    if (m_buyButton && m_buyButton->GetButton())
        m_buyButton->GetButton()->setObjectName("Buy" + config.name);
    // Start may turn this into the bottom look, so Initialize has to run before it; run later, it
    // would set the last row back to normal.
    SetAsNormal();
    const auto product = CommerceMethods::GetProductWithName(config.name);
    if (!product)
        return;
    const qint64 amount = product->walletAmount ? product->walletAmount->amount : 0;
    SetProductInfo(product, LocalizeCount(config.description1, amount), Localize(config.description2), config.icon);
}

void ChipPackController::Start()
{
    // The rows of an offer are all there once the first of them starts.
    const QList<QQuickItem*> siblings =
        Item()->parentItem() ? Item()->parentItem()->childItems() : QList<QQuickItem*>{};
    const auto after = std::find(siblings.begin(), siblings.end(), Item());
    if (after == siblings.end())
        return;
    // Siblings that are not chip packs don't count: in a list of pack, pack, footer, the second
    // pack is the last.
    const bool last = std::none_of(std::next(after), siblings.end(), [](QQuickItem* sibling) {
        return Engine::GetComponent<ChipPackController>(sibling) != nullptr;
    });
    if (last)
        SetAsBottom();
}

} // namespace Vorlex
