/*
 * Connects the catalogue's real-money products to the app store and lets the game server judge
 * each purchase. PurchaseProduct keeps one callback and one pending SKU and hands over to the
 * plug-in; the store's success goes through Verify to the server, whose yes leads to consumption
 * before Answer reports the result. Refusals and store failures answer false. Purchases found as
 * already owned take the same check but answer nobody. The store may add a suffix to a SKU, so
 * ProductNameOf strips it before names are compared.
 */
#include "shop/purchases/VorlexIABManager.h"

#include "connector/environment/Environment.h"
#include "framework/core/Debug.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Scene.h"

#include <QPointer>

namespace Vorlex {

using namespace Vantorra;
using Framewell::Debug;
using TessaroConnector::AndroidMarket;
using TessaroConnector::Environment;

namespace {

constexpr char kForeignIdSuffix[] = "_foreignId";

Engine::PerRun<QPointer<VorlexIABManager>> s_instance;

struct StoreSkus {
    const char* productName;
    const char* googlePlay;
    const char* amazon;
};

constexpr StoreSkus kStoreSkus[] = {
    {"VorlexRemoveAds", "remove_ads", "amazon_free_remove_ads"},
    {"VorlexCoinStack1", "vorlexcoinstack1", "amazon_free_vorlexcoinstack1"},
    {"VorlexCoinStack2", "vorlexcoinstack2", "amazon_free_vorlexcoinstack2"},
    {"VorlexCoinStack3", "vorlexcoinstack3", "amazon_free_vorlexcoinstack3"},
    {"VorlexCoinStack4", "vorlexcoinstack4", "amazon_free_vorlexcoinstack4"},
    {"VorlexCoinStack5", "vorlexcoinstack5", "amazon_free_vorlexcoinstack5"},
};

bool IsAmazon()
{
    return Environment::Instance() && Environment::CurrentAndroidMarket() == AndroidMarket::amazon;
}

/// The product that a SKU of the store stands for.
QString ProductNameOf(QString sku)
{
    // std::size also counts the closing null character, hence the minus one: 11 - 1 = 10
    // characters go, and VorlexCoinStack1_foreignId becomes VorlexCoinStack1.
    if (sku.endsWith(kForeignIdSuffix))
        sku.chop(qsizetype(std::size(kForeignIdSuffix) - 1));
    return sku;
}

} // namespace

VorlexIABManager* VorlexIABManager::instance()
{
    // The search covers calls made before Awake has filled the slot. The QPointer turns null when
    // its manager is deleted, so a later call searches again.
    if (!*s_instance)
        *s_instance = Engine::Scene::FindObjectOfType<VorlexIABManager>();
    return *s_instance;
}

void VorlexIABManager::Awake()
{
    if (*s_instance && *s_instance != this) {
        Engine::Destroy(Item());
        return;
    }
    *s_instance = this;
}

void VorlexIABManager::OnDestroy()
{
    IABManager::OnDestroy();
    if (*s_instance == this)
        *s_instance = nullptr;
}

// A product outside the table is sold under its own name. VorlexCoinStack2 gives vorlexcoinstack2,
// or amazon_free_vorlexcoinstack2 on Amazon.
QString VorlexIABManager::StoreSkuOf(const QString& productName, bool isAmazon)
{
    for (const StoreSkus& each : kStoreSkus) {
        if (productName == each.productName)
            return isAmazon ? each.amazon : each.googlePlay;
    }
    return productName;
}

void VorlexIABManager::SetProducts()
{
    m_productIds.clear();
    const QString storeName = IsAmazon() ? Platform::Store::kAmazonAppstore : Platform::Store::kGooglePlay;
    for (const auto& product : CommerceMethods::allProducts()) {
        const QString name = product->name.value_or(QString());
        // The first price alone decides whether a product is sold for real money. The name serves
        // as the app's SKU, so a product without one is left out.
        if (product->prices.empty() || product->prices[0].currency != Currency::kRealMoney || name.isEmpty())
            continue;
        IABProduct billing(name, true);
        billing.SetStoreSKU(storeName, StoreSkuOf(name, IsAmazon()));
        m_products.push_back(billing);
        m_productIds.append(name);
    }
}

bool VorlexIABManager::IsProductAvailableInStore(const QString& sku) const
{
    return std::ranges::find(m_storeDefinedProducts, sku, &ProductDetails::sku) != m_storeDefinedProducts.end();
}

void VorlexIABManager::PurchaseProduct(const QString& sku, const Engine::Callback<bool>& purchaseSuccess)
{
    const ProductDetails* details = m_isInited ? GetStoreDefinedProduct(sku) : nullptr;
    if (!details || !Plugin()) {
        Debug::LogError("The store does not sell " + sku + " now.");
        purchaseSuccess(false);
        return;
    }
    // Both are set before the plug-in is called, so that a result arriving during the call finds
    // them. The pending SKU is the plain name, while the store gets details->sku, which may carry
    // the suffix.
    m_purchaseSuccessCallback = purchaseSuccess;
    m_pendingSku = sku;
    Plugin()->PurchaseProduct(details->sku, {});
}

void VorlexIABManager::PurchaseSucceededEvent(const Purchase& purchase)
{
    Verify(purchase, ProductNameOf(purchase.sku) == m_pendingSku);
}

// Passes false even when the same SKU is pending: a recovered purchase is not the one the player
// just asked for.
void VorlexIABManager::OwnedPurchaseFound(const Purchase& purchase)
{
    Verify(purchase, false);
}

void VorlexIABManager::Verify(const Purchase& purchase, bool answersPending)
{
    Debug::Log("Purchase: purchase succeded!");
    const auto product = CommerceMethods::GetProductWithName(ProductNameOf(purchase.sku));
    if (product)
        Debug::Log("Purchased product: " + product->name.value_or(QString())
                   + ", receipt = " + purchase.developerPayload);
    const QString sku = ProductNameOf(purchase.sku);
    const auto verified = [this, purchase, sku, answersPending](bool success) {
        // Checked again here, as the pending SKU may have changed or been cleared while the server
        // was checking.
        const bool isPending = answersPending && sku == m_pendingSku;
        if (!success) {
            Debug::LogError("Purchase: Server Verification failed!");
        } else {
            Debug::Log("Purchase: Server Verification success");
            if (IsConsumableProduct(sku))
                ConsumeProduct(purchase);
            Debug::Log("Will close coin dialog");
        }
        if (isPending)
            Answer(success);
    };
    CommerceMethods::VerifyCoinsInAppPurchase(product, GetVerificationString(purchase), 0, {}, 0, {this, verified});
}

void VorlexIABManager::Answer(bool success)
{
    // Empties the callback and the SKU before the call, so that a purchase started from the
    // callback keeps its own.
    const auto callback = std::exchange(m_purchaseSuccessCallback, nullptr);
    m_pendingSku.clear();
    callback(success);
}

// The store names no SKU here, so the failure goes to whichever purchase is pending.
void VorlexIABManager::PurchaseFailedEvent(int errorCode, const QString& errorMessage)
{
    Debug::LogError(objectName() + " Failed to purchase! ErrorCode: " + QString::number(errorCode)
                    + ", Error: " + errorMessage);
    Answer(false);
}

void VorlexIABManager::ConsumePurchaseSucceededEvent(const Purchase& purchase)
{
    Debug::Log("Consume Purchase Succeeded Event");
    if (!CommerceMethods::GetProductWithName(ProductNameOf(purchase.sku)))
        Debug::Log("Bad Product for " + purchase.sku);
}

// Only logged: the waiting callback gets the server's verdict, not the outcome of consumption.
void VorlexIABManager::ConsumePurchaseFailedEvent(const QString& error)
{
    Debug::LogError(objectName() + " Failed to consume! Error: " + error);
}

void VorlexIABManager::BillingNotSupportedEvent(const QString& error)
{
    Debug::LogError(objectName() + " Billing not supported! Error: " + error);
}

void VorlexIABManager::QueryInventoryFailedEvent(const QString& error)
{
    Debug::LogError(objectName() + " Failed to query inventory! Error: " + error);
}

void VorlexIABManager::BillingSupported()
{
    Debug::Log("Billing supported event");
}

} // namespace Vorlex
