/*
 * Runs purchases one at a time from a list whose front is the newest order. AddPurchaseOrder puts
 * an order there, TryPurchase marks the queue busy and has the order pay, and the result runs the
 * order's chain: the caller's callback first, PurchaseDone last. PurchaseDone frees the queue but
 * starts nothing; the next order starts through another TryPurchase, for instance from a wallet
 * refresh. An order that cannot be afforded stays queued while the offers of its currency are
 * opened.
 */
#include "shop/purchases/PurchaseAssistant.h"

#include "framework/core/Debug.h"
#include "framework/offers/ModalNavigationController.h"
#include "shop/purchases/VorlexGameController.h"
#include "shop/purchases/VorlexIABManager.h"

#include <algorithm>

namespace Vorlex {

using namespace Vantorra;
using Framewell::Debug;

namespace {

const QString kRealMoney = QString::number(Currency::kRealMoney);

Engine::Event<CommerceMethods::WalletPtr>* RefreshEventOf(int currency)
{
    switch (currency) {
    case Currency::kInk:
        return &CommerceMethods::InkWalletRefreshedEvent();
    case Currency::kCoins:
        return &CommerceMethods::CoinWalletRefreshedEvent();
    case Currency::kChips:
        return &CommerceMethods::ChipWalletRefreshedEvent();
    default:
        return nullptr;
    }
}

void ShowOffersOf(const QString& currency)
{
    auto* controller = VorlexGameController::instance();
    auto* offers = controller ? controller->modalNavigationController() : Framewell::ModalNavigationController::Find();
    if (offers)
        offers->CreateCellView(Framewell::FetchCellConfigHelper::FetchListProduct(currency));
}

} // namespace

// Reads m_productName rather than name, which has been moved from by then; this relies on
// m_productName being declared before m_product.
PurchaseOrder::PurchaseOrder(PurchaseAssistant& assistant, QString name, Chain success)
    : m_assistant(assistant)
    , m_productName(std::move(name))
    , m_product(CommerceMethods::AdjustProduct(CommerceMethods::GetProductWithName(m_productName)))
    , m_purchaseSuccess(std::move(success))
{
}

void PurchaseOrder::Buy()
{
    if (!m_product || m_product->prices.empty()) {
        if (m_product)
            Debug::LogWarning("The product " + m_productName + " has no price, so it cannot be bought.");
        // The OrderPtr held in TryPurchase keeps this object alive after it leaves the list. Halt
        // must come before TryPurchase, which returns at once while the flag is set.
        m_assistant.RemovePurchaseOrder(this);
        m_assistant.Halt();
        m_assistant.TryPurchase();
        return;
    }
    const QString currency = QString::number(m_product->prices[0].currency);
    if (!CommerceMethods::CanAffordProduct(m_product, currency)) {
        // The order stays in the list, so it can be tried again once the player has the currency.
        // Its chain hears nothing yet.
        m_assistant.Halt();
        ShowOffersOf(currency);
        return;
    }
    if (m_product->walletAmount) {
        // Subscribes before paying, so that a refresh during the payment is not missed.
        // m_listening then keeps the order alive after PurchaseDone has dropped it from the queue.
        if (auto* refreshed = RefreshEventOf(m_product->walletAmount->currency)) {
            refreshed->Subscribe(this, &PurchaseOrder::WalletRefreshedEvent);
            m_assistant.m_listening.push_back(m_assistant.Holder(this));
        }
    }
    if (currency == kRealMoney) {
        if (auto* billing = VorlexIABManager::instance())
            billing->PurchaseProduct(m_productName, Result());
        else
            Result()(false);
    } else
        CommerceMethods::PurchaseProduct(m_product, currency, Result());
}

Engine::Callback<bool> PurchaseOrder::Result()
{
    // The order may leave the queue before its result comes, and the result must still reach the queue.
    return Engine::Callback<bool>(&m_assistant, [chain = m_purchaseSuccess](bool success) {
        // PurchaseDone is the last link, so the queue is still busy while the caller's callback
        // runs: a TryPurchase from there does nothing.
        for (const auto& link : chain)
            link(success);
    });
}

void PurchaseOrder::WalletRefreshedEvent(const CommerceMethods::WalletPtr& /*wallet*/)
{
    for (const int currency : {Currency::kInk, Currency::kCoins, Currency::kChips})
        RefreshEventOf(currency)->Unsubscribe(this);
    // m_listening may hold the last reference to this order, so the local one must outlive the
    // erase and the calls below.
    const auto keepAlive = m_assistant.Holder(this);
    std::erase(m_assistant.m_listening, keepAlive);

    const auto product = CommerceMethods::GetProductWithName(m_productName);
    const bool isStoreProduct =
        product && !product->prices.empty() && product->prices[0].currency == Currency::kRealMoney;
    if (!isStoreProduct)
        m_assistant.TryPurchase();
}

bool PurchaseAssistant::AddPurchaseOrder(const QString& productName, const Engine::Callback<bool>& purchaseSuccess)
{
    if (ContainsProductWithName(productName)) {
        // An order that waits for a top-up would otherwise wait until some other purchase refreshes a wallet.
        TryPurchase();
        return false;
    }
    PurchaseOrder::Chain chain;
    if (purchaseSuccess)
        chain.push_back(purchaseSuccess);
    chain.emplace_back(this, &PurchaseAssistant::PurchaseDone);
    m_orders.insert(m_orders.begin(), std::make_shared<PurchaseOrder>(*this, productName, std::move(chain)));
    return true;
}

void PurchaseAssistant::TryPurchase()
{
    if (m_isPurchasing || m_orders.empty())
        return;
    m_isPurchasing = true;
    const OrderPtr front = m_orders.front();
    m_inFlight = front;
    front->Buy();
}

PurchaseAssistant::OrderPtr PurchaseAssistant::GetNextPurchaseOrder() const
{
    return m_orders.empty() ? nullptr : m_orders.front();
}

void PurchaseAssistant::RemoveLastPurchaseOrderMade()
{
    if (!m_orders.empty())
        m_orders.erase(m_orders.begin());
}

void PurchaseAssistant::RemovePurchaseOrder(const PurchaseOrder* order)
{
    std::erase_if(m_orders, [order](const OrderPtr& each) { return each.get() == order; });
}

bool PurchaseAssistant::ContainsProductWithName(const QString& productName) const
{
    return std::ranges::any_of(m_orders, [&](const OrderPtr& each) { return each->productName() == productName; });
}

// With A being paid and B added meanwhile, the list is [B, A]: success removes A through
// m_inFlight, where removing the front would drop B. A failure empties the list, B included.
void PurchaseAssistant::PurchaseDone(bool success)
{
    if (success) {
        if (const OrderPtr bought = m_inFlight.lock())
            RemovePurchaseOrder(bought.get());
    } else {
        ClearOrders();
    }
    m_inFlight.reset();
    m_isPurchasing = false;
}

void PurchaseAssistant::PrintOrders() const
{
    for (const OrderPtr& order : m_orders)
        Debug::Log(" ------------------ Order Placed: " + order->productName());
}

std::optional<QString> PurchaseAssistant::NextProductName() const
{
    return m_orders.empty() ? std::nullopt : std::optional(m_orders.front()->productName());
}

// Turns an order's raw pointer to itself into a shared one. Looks in both lists, since an order
// may have left the queue and still wait for its wallet; null when neither has it.
PurchaseAssistant::OrderPtr PurchaseAssistant::Holder(const PurchaseOrder* order) const
{
    for (const auto* list : {&m_orders, &m_listening}) {
        const auto found = std::ranges::find_if(*list, [order](const OrderPtr& each) { return each.get() == order; });
        if (found != list->end())
            return *found;
    }
    return nullptr;
}

} // namespace Vorlex
