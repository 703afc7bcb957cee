/*
 * Shows a product's price or state on a button and buys it through the purchase queue.
 * SetToProduct picks the display and may subscribe to ink wallet refreshes; BuyProduct queues an
 * order whose result comes back to ProductPurchase. On success that raises productPurchased at
 * once or, when the button waits for ink, leaves it to InkWalletUpdated. The coin pack cell orders
 * the same way but passes the result to the callback it was given. Awake must run first, since
 * SetAvailable uses the button found there.
 */
#include "shop/store/BuyButtonController.h"

#include "framework/core/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "shop/offers/ProductPrices.h"
#include "shop/purchases/VorlexGameController.h"

namespace Vorlex {

using Framewell::Localize;
using Vantorra::CommerceMethods;
namespace Currency = Vantorra::Currency;

namespace {

void Order(const QString& productName, const Engine::Callback<bool>& callback)
{
    // Without a live queue nothing is ordered and the callback is not called. When the product is
    // already queued, AddPurchaseOrder has tried the queue itself.
    PurchaseAssistant* assistant = VorlexGameController::Assistant();
    if (assistant && assistant->AddPurchaseOrder(productName, callback))
        assistant->TryPurchase();
}

} // namespace

void BuyButtonController::Awake()
{
    m_button = qobject_cast<Engine::Button*>(Item());
}

void BuyButtonController::SetToProduct(const ProductPtr& product, bool available, bool waitForInkWallet,
                                       bool canBuyMultiple)
{
    m_product = product;
    // Acts only when the flag changes, so a button reused for product after product subscribes
    // once. It comes before the null check, so that clearing the product can also end the
    // subscription.
    if (waitForInkWallet && !m_waitForInkWallet) {
        m_waitForInkWallet = true;
        CommerceMethods::InkWalletRefreshedEvent().Subscribe(this, &BuyButtonController::InkWalletUpdated);
    } else if (!waitForInkWallet && m_waitForInkWallet) {
        m_waitForInkWallet = false;
        RemoveInkWalletEvent();
    }
    if (!product)
        return;
    const QString name = product->name.value_or(QString());
    if (Vantorra::UserMethods::HasInventory(name) && !canBuyMultiple) {
        SetPurchased();
        return;
    }
    if (product->prices.empty()) {
        // A product without a price cannot be bought.
        Engine::SetActive(m_purchasedText, false);
        m_priceText->SetText(QString());
        ShowIcon(0);
        SetAvailable(false);
        return;
    }
    SetToCommercePrice(product->prices[0]);
    // Has to follow SetToCommercePrice, which writes the catalogue's amount; for real money the
    // store's own price text replaces it.
    if (product->prices[0].currency == Currency::kRealMoney)
        m_priceText->SetText(GetIAPCost(name));
    SetAvailable(available);
}

void BuyButtonController::SetToCommercePrice(const TessaroConnector::CommercePrice& price)
{
    m_price = price;
    Engine::SetActive(m_purchasedText, false);
    Engine::SetActive(m_priceText, true);
    m_priceText->SetText(Framewell::LocalizationManager::Integer(price.amount));
    ShowIcon(price.currency);
}

// Shows another amount without changing m_price; the icon follows the currency of the price set
// last.
void BuyButtonController::SetToPrice(qint64 amount, int /*currencyId*/)
{
    m_priceText->SetText(Framewell::LocalizationManager::Integer(amount));
    Engine::SetActive(m_purchasedText, false);
    Engine::SetActive(m_priceText, true);
    ShowIcon(m_price ? m_price->currency : 0);
}

void BuyButtonController::ShowIcon(int currency)
{
    // Coins and ink have pictures; for another currency such as chips, or a sprite left unset, the
    // picture is hidden.
    const QString sprite = currency == Currency::kCoins ? m_coinSprite : currency == Currency::kInk ? m_inkSprite : "";
    if (!sprite.isEmpty())
        m_priceImage->SetSource(sprite);
    Engine::SetActive(m_priceImage, !sprite.isEmpty());
}

void BuyButtonController::ShowState(const QString& key)
{
    m_purchasedText->SetText(Localize(key));
    Engine::SetActive(m_purchasedText, true);
    Engine::SetActive(m_priceText, false);
    Engine::SetActive(m_priceImage, false);
}

void BuyButtonController::SetPurchased()
{
    ShowState("STORE_BUTTON_PURCHASED");
    SetAvailable(false);
}

void BuyButtonController::SetFree()
{
    ShowState("WALLPAPER_BUTTON_FREE");
    SetAvailable(true);
    // With no product, BuyProduct orders nothing although the button can be pressed. SetPurchased
    // and SetFull keep the product.
    m_product = nullptr;
    m_price.reset();
}

void BuyButtonController::SetFull()
{
    ShowState("STORE_BUTTON_FULL");
    SetAvailable(false);
}

void BuyButtonController::SetAvailable(bool available)
{
    m_button->SetInteractable(available);
    m_button->setOpacity(available ? 1 : m_disabledAlpha);
}

void BuyButtonController::BuyProduct()
{
    Engine::Shielded([&] {
        if (m_product)
            Order(m_product->name.value_or(QString()), {this, &BuyButtonController::ProductPurchase});
    });
}

void BuyButtonController::ProductPurchase(bool successful)
{
    // Recorded before the early return, because InkWalletUpdated reads it to tell whether a
    // purchase has succeeded.
    m_purchaseSuccessful = successful;
    if (m_waitForInkWallet)
        return;
    SetAvailable(true);
    if (successful && m_product)
        productPurchased.Raise(m_product);
}

void BuyButtonController::InkWalletUpdated(const std::shared_ptr<TessaroConnector::CommerceWallet>& /*wallet*/)
{
    if (!m_purchaseSuccessful || !m_product)
        return;
    SetAvailable(true);
    productPurchased.Raise(m_product);
}

// Leaves m_waitForInkWallet as it is; SetToProduct clears the flag itself before calling this.
void BuyButtonController::RemoveInkWalletEvent()
{
    CommerceMethods::InkWalletRefreshedEvent().Unsubscribe(this);
}

QString BuyButtonController::GetIAPCost(const QString& sku)
{
    return StorePriceOf(sku);
}

void CoinPackController::CreateCoinPackMobile(const QString& title, const QString& description, const QString& button,
                                              const QString& sprite, const BuyButtonController::ProductPtr& product,
                                              const Engine::Callback<bool>& callback)
{
    m_callback = callback;
    m_product = product;
    m_title->SetText(title);
    m_description->SetText(description);
    // A product that grants no currency leaves the amount blank.
    m_amount->SetText(product && product->walletAmount
                          ? Framewell::LocalizationManager::Integer(product->walletAmount->amount)
                          : QString());
    m_buttonText->SetText(button);
    m_image->SetSource(sprite);
}

void CoinPackController::BuyCoinPack()
{
    if (m_product)
        Order(m_product->name.value_or(QString()), {this, &CoinPackController::PurchaseDone});
}

void CoinPackController::PurchaseDone(bool successful)
{
    Framewell::Debug::Log(QString("------------ successful ") + (successful ? "True" : "False"));
    m_callback(successful);
}

} // namespace Vorlex
