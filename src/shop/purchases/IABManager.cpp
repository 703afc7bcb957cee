/*
 * Runs in-app billing through the store plugin. Start subscribes to the store's events and, if the
 * commerce details are in, Init gathers options and products, maps the SKUs and starts the store.
 * The rest follows by event: billing support sets m_isInited and queries the inventory, whose
 * result fills the list that the price, currency and value lookups read. While m_isInited is false
 * those lookups log an error and return an empty or zero result, and purchases are not passed to
 * the store.
 */
#include "shop/purchases/IABManager.h"

#include "connector/environment/Environment.h"
#include "framework/core/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Vorlex {

using Framewell::Debug;
using Platform::Store;
using TessaroConnector::AndroidMarket;
using TessaroConnector::Environment;

namespace {

constexpr int kInventoryTimeout = 20000;
constexpr int kDiscoveryTimeout = 10000;
constexpr char kForeignIdSuffix[] = "_foreignId";
constexpr char kPublicKeySetting[] = "storePublicKey";

// Removes unaccented Latin letters only, so "US$0.99" becomes "$0.99"; digits, signs and spaces
// stay.
QString WithoutLetters(const QString& text)
{
    static const QRegularExpression letters("[a-z]|[A-Z]");
    return QString(text).remove(letters);
}

/// The store gives the amount as a machine writes it ("0.99"); it is shown as the interface's language writes a price
/// in that currency, with as many places as the store gave.
std::optional<QString> PriceAsTheLanguageWritesIt(const QString& amount, const QString& currencyCode)
{
    const QString trimmed = amount.trimmed();
    bool isNumber = false;
    // Read in the C locale because the store's amount has a decimal point whatever the device's
    // language.
    const double value = QLocale::c().toDouble(trimmed, &isNumber);
    if (!isNumber)
        return std::nullopt;
    const qsizetype point = trimmed.indexOf('.');
    // "0.99" has 4 characters with the point at index 1, which gives 4 - 1 - 1 = 2 places; "5" has
    // no point and gets 0.
    const int places = point < 0 ? 0 : int(trimmed.size() - point - 1);
    return Framewell::LocalizationManager::Money(value, currencyCode, places);
}

bool IsAmazon()
{
    // Without an Environment instance the answer is false, and SetOptions then chooses Google
    // Play.
    return Environment::Instance() && Environment::CurrentAndroidMarket() == AndroidMarket::amazon;
}

} // namespace

IABManager::IABProduct::IABProduct(QString productID, bool consumable)
    : m_consumable(consumable)
    , m_productID(std::move(productID))
{
}

void IABManager::IABProduct::SetStoreSKU(const QString& storeName, const QString& storeSKU)
{
    // The first SKU set for a store stays; a second one is logged and ignored.
    if (m_storeSKUs.contains(storeName)) {
        Debug::LogError(m_productID + " already contains " + storeName + " SKU " + storeSKU);
        return;
    }
    m_storeSKUs[storeName] = storeSKU;
}

void IABManager::IABProduct::MapSelf(Store& store) const
{
    for (const auto& [storeName, storeSKU] : m_storeSKUs)
        store.MapSku(m_productID, storeName, storeSKU);
}

void IABManager::Start()
{
    // A key that is already set wins over the setting. It must be in place before Init, because
    // SetOptions copies it into the options.
    if (m_publicKey.isEmpty())
        m_publicKey = Environment::GetParameterValue(kPublicKeySetting).value_or(QString());
    if (!Environment::IsMobile())
        return;
    // Has to come before Init, which starts the store only when the events are registered;
    // otherwise the answer would reach nobody.
    RegisterEvents();
    // The cached catalogue may have been read before the store could be reached.
    if (Vantorra::CommerceMethods::CommerceDetailsReceived())
        Init();
}

void IABManager::RegisterEvents()
{
    Store* store = Plugin();
    // The flag keeps a repeated call from subscribing every handler twice.
    if (!store || m_isRegistered)
        return;
    m_isRegistered = true;
    store->billingSupported.Subscribe(this, &IABManager::OnBillingSupported);
    store->billingNotSupported.Subscribe(this, &IABManager::OnBillingNotSupported);
    store->queryInventorySucceeded.Subscribe(this, &IABManager::OnQueryInventorySucceeded);
    store->queryInventoryFailed.Subscribe(this, &IABManager::OnQueryInventoryFailed);
    store->purchaseSucceeded.Subscribe(this, &IABManager::PurchaseSucceededEvent);
    store->purchaseFailed.Subscribe(this, &IABManager::PurchaseFailedEvent);
    store->consumePurchaseSucceeded.Subscribe(this, &IABManager::ConsumePurchaseSucceededEvent);
    store->consumePurchaseFailed.Subscribe(this, &IABManager::ConsumePurchaseFailedEvent);
}

void IABManager::UnRegisterEvents()
{
    Store* store = Plugin();
    if (!store || !m_isRegistered)
        return;
    m_isRegistered = false;
    store->billingSupported.Unsubscribe(this);
    store->billingNotSupported.Unsubscribe(this);
    store->queryInventorySucceeded.Unsubscribe(this);
    store->queryInventoryFailed.Unsubscribe(this);
    store->purchaseSucceeded.Unsubscribe(this);
    store->purchaseFailed.Unsubscribe(this);
    store->consumePurchaseSucceeded.Unsubscribe(this);
    store->consumePurchaseFailed.Unsubscribe(this);
}

void IABManager::Init()
{
    // Once billing is up, further calls do nothing. A billing or inventory failure clears the
    // flag, so Init can then run again.
    if (m_isInited)
        return;
    // Init can run again before the store has answered, and the old entries would then be listed
    // twice.
    m_products.clear();
    SetOptions();
    SetProducts();
    if (m_products.empty()) {
        BillingNotSupportedEvent("No products specified! No products specified in implementation of SetProducts()?");
        return;
    }
    // The mappings are handed over before the store starts, so that its first query can already
    // use them.
    MapSKUs();
    if (Store* store = Plugin(); store && m_isRegistered)
        store->Init(m_options);
}

void IABManager::SetOptions()
{
    m_options = {.inventoryTimeoutMilliseconds = kInventoryTimeout,
                 .discoveryTimeoutMilliseconds = kDiscoveryTimeout,
                 .checkInventory = true,
                 .selection = Store::StoreSelection::InstallerThenBestFit};
    const QString store = IsAmazon() ? Store::kAmazonAppstore : Store::kGooglePlay;
    m_options.preferredStores = {store};
    m_options.availableStores = {store};
    // For Amazon the signature check, store name and key keep the defaults of the options.
    if (!IsAmazon()) {
        m_options.verifySignatures = true;
        m_options.storeName = store;
        m_options.publicKey = m_publicKey;
    }
}

void IABManager::MapSKUs()
{
    if (Store* store = Plugin()) {
        for (const IABProduct& product : m_products)
            product.MapSelf(*store);
    }
}

void IABManager::OnBillingSupported()
{
    // Set before the query is answered, so for a short time purchases are possible while price
    // lookups still find no product.
    m_isInited = true;
    BillingSupported();
    QStringList skus;
    for (const IABProduct& product : m_products)
        skus.append(product.GetProductID());
    Plugin()->QueryInventory(skus);
}

void IABManager::OnBillingNotSupported(const QString& error)
{
    m_isInited = false;
    BillingNotSupportedEvent(error);
}

void IABManager::OnQueryInventorySucceeded(const Store::Inventory& inventory)
{
    Debug::Log("Query Inventory Success");
    m_storeDefinedProducts = inventory.products;
    Debug::Log("Query Inventory Success Got Nr Products: " + QString::number(m_storeDefinedProducts.size()));
    Debug::Log("Purchased - " + QString::number(inventory.purchases.size()));
    for (const Purchase& purchase : inventory.purchases) {
        Debug::Log("Purchase state " + QString::number(purchase.purchaseState));
        // A consumable that is still among the purchases was bought but not yet consumed, so it is
        // handed on to be dealt with. Other purchases are only logged.
        if (IsConsumableProduct(purchase.sku))
            OwnedPurchaseFound(purchase);
    }
}

void IABManager::OnQueryInventoryFailed(const QString& error)
{
    // Without the inventory there are no prices to show, so billing counts as not started and
    // purchases stop as well.
    m_isInited = false;
    QueryInventoryFailedEvent(error);
}

bool IABManager::IsConsumableProduct(const QString& sku) const
{
    return std::ranges::any_of(m_products,
                               [&](const IABProduct& each) { return each.IsProduct(sku) && each.IsConsumable(); });
}

// The pointer leads into m_storeDefinedProducts, which the next inventory result replaces, so use
// it at once and don't keep it. Null means that the store listed no such product.
const IABManager::ProductDetails* IABManager::GetStoreDefinedProduct(const QString& sku) const
{
    const auto found = std::ranges::find_if(m_storeDefinedProducts, [&](const ProductDetails& each) {
        // A product "coins" is also found when the store lists it as "coins_foreignId"; the first
        // match in the store's order is taken.
        return each.sku == sku || each.sku == sku + kForeignIdSuffix;
    });
    return found == m_storeDefinedProducts.end() ? nullptr : &*found;
}

QString IABManager::GetStorePrice(const QString& sku) const
{
    const ProductDetails* details = m_isInited ? GetStoreDefinedProduct(sku) : nullptr;
    if (!details) {
        Debug::LogError("IABManager :: GetStorePrice() - No Sku matches sku argument.");
        return {};
    }
    // With no currency code the amount can't be formatted for the language, so the store's own
    // text is shown without its letters. The same text serves below when the amount is not a
    // number.
    if (details->currencyCode.isEmpty())
        return WithoutLetters(details->price);
    return PriceAsTheLanguageWritesIt(details->priceValue, details->currencyCode)
        .value_or(WithoutLetters(details->price));
}

std::optional<QString> IABManager::GetStoreCurrency(const QString& sku) const
{
    const auto found = std::ranges::find(m_storeDefinedProducts, sku, &ProductDetails::sku);
    // An empty result covers three cases: billing not started, SKU not listed under exactly this
    // name, or no currency code from the store.
    if (!m_isInited || found == m_storeDefinedProducts.end() || found->currencyCode.isEmpty()) {
        Debug::LogError("IABManager :: GetStoreCurrency() - No Sku matches sku argument.");
        return std::nullopt;
    }
    return found->currencyCode;
}

float IABManager::GetStoreValue(const QString& sku) const
{
    const ProductDetails* details = m_isInited ? GetStoreDefinedProduct(sku) : nullptr;
    if (!details) {
        Debug::LogError("IABManager :: GetStoreValue() - No Sku matches sku argument.");
        return 0;
    }
    // Without a separate amount the number is cut from the display text: "US$0.99" loses its
    // letters to become "$0.99", and mid(1) drops the currency sign to leave "0.99".
    const QString text = details->priceValue.isEmpty() ? WithoutLetters(details->price).mid(1) : details->priceValue;
    bool isNumber = false;
    const float value = QLocale::c().toFloat(text.trimmed(), &isNumber);
    if (!isNumber)
        Debug::LogError("IABManager :: GetStoreValue() - The price of " + sku + " does not read as a number.");
    // 0 also stands for a failed lookup, so a caller can't tell it from a price of zero except by
    // the log.
    return isNumber ? value : 0;
}

void IABManager::ConsumeProduct(const Purchase& purchase)
{
    if (Store* store = Plugin())
        store->ConsumeProduct(purchase);
}

// Packs the store's signed JSON and its signature into one JSON object and encodes that as Base64.
// The purchase data goes in as a string, not as nested JSON, so the text that was signed can be
// recovered unchanged.
QString IABManager::GetVerificationString(const Purchase& purchase)
{
    const nlohmann::ordered_json receipt{
        {"SKPaymentTransactionReceiptSignedData", purchase.originalJson.toStdString()},
        {"SKPaymentTransactionReceiptSignature", purchase.signature.toStdString()},
    };
    return QString::fromLatin1(QByteArray::fromStdString(receipt.dump()).toBase64());
}

void IABManager::PurchaseProduct(const QString& sku)
{
    Debug::Log("I will try to purchase the product with sku " + sku);
    // Before billing is up the request is dropped, with no failure event raised here; a caller
    // that waits for a result must check first.
    if (Store* store = Plugin(); store && m_isInited)
        store->PurchaseProduct(sku, {});
}

} // namespace Vorlex
