/*
 * Drives the billing manager with a store that answers inside the call, so the outcome can be
 * checked on the next line without waiting. Start() fills the shared catalogue and then calls
 * Init(), during which the store reports that billing is supported and hands over its inventory.
 * Purchases are the exception: the store just notes the request, and the test raises
 * purchaseSucceeded or purchaseFailed itself to play the answer.
 */
#include "shop/purchases/VorlexIABManager.h"

#include "gameserver/api/commerce/CommerceMethods.h"
#include "tests/support/SceneTest.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Platform::Store;
using Vantorra::CommerceMethods;

/// A store that answers at once, with what the test sets.
struct ScriptedStore : Store {
    void Init(const Options& given) override
    {
        options = given;
        billingSupported.Raise();
    }
    void MapSku(const QString& sku, const QString& storeName, const QString& storeSku) override
    {
        mapped.append(sku + " " + storeName + " " + storeSku);
    }
    // Ignores the SKUs asked for and hands over the whole scripted inventory, so a test can
    // include details for a product outside the catalogue, such as Odd.
    void QueryInventory(const QStringList&) override { queryInventorySucceeded.Raise(inventory); }
    void PurchaseProduct(const QString& sku, const QString&) override { requested.append(sku); }
    void ConsumeProduct(const Purchase& purchase) override { consumed.append(purchase.sku); }

    Options options;
    Inventory inventory;
    QStringList mapped;
    QStringList requested;
    QStringList consumed;
};

/// Billing over a catalogue with two store products, before any player has logged in: the server refuses every receipt.
class StoreBilling : public SceneTest {
protected:
    void Start(const Store::Inventory& inventory = {})
    {
        // The inventory and the products have to be in place before Init(), since the store
        // answers from within it.
        store.inventory = inventory;
        auto* scene = LoadScene("Item { VorlexIABManager {} }", {"Vorlex.Shop"});
        manager = Engine::GetComponentsInChildren<VorlexIABManager>(scene).front();
        // A reference to the catalogue itself, filled by hand because no login has fetched one.
        auto& products = CommerceMethods::allProducts();
        for (const char* name : {"VorlexCoinStack1", "VorlexRemoveAds", "AllWords"}) {
            auto product = std::make_shared<TessaroConnector::CommerceProduct>();
            product->name = name;
            // Currency 3 marks what the store sells; AllWords has 6 and so must not be offered to
            // it.
            product->prices.push_back({.currency = QString(name) == "AllWords" ? 6 : 3, .amount = 99});
            products.push_back(product);
        }
        manager->Init();
    }

    [[nodiscard]] static Store::ProductDetails Details(const QString& sku, const QString& price, const QString& value,
                                                       const QString& currency)
    {
        return {.sku = sku, .price = price, .priceValue = value, .currencyCode = currency};
    }

    ScriptedStore store;
    VorlexIABManager* manager = nullptr;
    std::vector<bool> results;
    // Declared before `onResult`, which is built with its address and is destroyed first.
    QObject owner;
    Engine::Callback<bool> onResult{&owner, [this](bool success) { results.push_back(success); }};
};

TEST_F(StoreBilling, TheCatalogueGivesTheStoreItsProductsAndTheKeyToCheckThemWith)
{
    // Set before Start(), because the key reaches the store in the options given to its Init().
    SetEnvironmentParameter("storePublicKey", "S0VZ");
    Start();
    EXPECT_TRUE(manager->IsInited());
    EXPECT_EQ(manager->productIds(), QStringList({"VorlexCoinStack1", "VorlexRemoveAds"}));
    // Each entry reads catalogue name, store, name in that store.
    EXPECT_EQ(store.mapped,
              QStringList(
                  {"VorlexCoinStack1 com.google.play vorlexcoinstack1", "VorlexRemoveAds com.google.play remove_ads"}));
    EXPECT_TRUE(store.options.verifySignatures);
    EXPECT_EQ(store.options.publicKey, "S0VZ");
    EXPECT_EQ(store.options.availableStores, QStringList{Store::kGooglePlay});
}

TEST_F(StoreBilling, PricesReadFromTheStoresTextsOrValues)
{
    // The first entry has a suffixed SKU and no separate value, so its price must be found despite
    // the suffix and read from the text: US$0.99 gives $0.99 and 0.99. The second has the value
    // 2.99 and the currency EUR, and its price comes out as €2.99 instead of the store's own 2,99
    // €.
    Start({.products = {Details("VorlexCoinStack1_foreignId", "US$0.99", "", "USD"),
                        Details("VorlexRemoveAds", "2,99 €", "2.99", "EUR"), Details("Odd", "$abc", "", "")}});
    EXPECT_EQ(manager->GetStorePrice("VorlexCoinStack1"), "$0.99");
    EXPECT_FLOAT_EQ(manager->GetStoreValue("VorlexCoinStack1"), 0.99F);
    EXPECT_EQ(manager->GetStoreCurrency("VorlexCoinStack1"), std::nullopt) << "only the exact SKU has a currency";
    EXPECT_EQ(manager->GetStorePrice("VorlexRemoveAds"), "€2.99") << "written as the language writes a price";
    EXPECT_EQ(manager->GetStoreCurrency("VorlexRemoveAds"), "EUR");
    EXPECT_FLOAT_EQ(manager->GetStoreValue("Odd"), 0) << "an unreadable price is none";
    EXPECT_EQ(manager->GetStorePrice("Unknown"), "");
}

TEST_F(StoreBilling, OnlyThePurchaseThatWasAskedForAnswersTheOrder)
{
    Start({.products = {Details("VorlexCoinStack1", "$0.99", "0.99", "USD")}});

    manager->PurchaseProduct("Unknown", onResult);
    EXPECT_EQ(results, std::vector{false}) << "a SKU without details fails at once";
    results.clear();

    manager->PurchaseProduct("VorlexCoinStack1", onResult);
    // A single request: Unknown was turned away before it reached the store.
    EXPECT_EQ(store.requested, QStringList{"VorlexCoinStack1"});
    store.purchaseSucceeded.Raise({.sku = "VorlexRemoveAds", .originalJson = "{}"});
    EXPECT_TRUE(results.empty()) << "another product's purchase came back";

    // The suffixed SKU still counts as the product that was asked for, so this answer, unlike the
    // one before, ends the order.
    store.purchaseSucceeded.Raise({.sku = "VorlexCoinStack1_foreignId", .originalJson = "{}"});
    EXPECT_EQ(results, std::vector{false}) << "refused by the server, and not consumed";
    EXPECT_TRUE(store.consumed.isEmpty());

    store.purchaseFailed.Raise(-1005, "cancelled");
    EXPECT_EQ(results.size(), 1U) << "nothing is pending any more";
}

} // namespace
} // namespace Vorlex
