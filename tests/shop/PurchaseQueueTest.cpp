/*
 * Runs the purchase queue against a scripted commerce server and checks what is sent, what stays
 * queued and what the callbacks hear. Orders enter through AddPurchaseOrder() and start with
 * TryPurchase(); the server's replies are handled in Settle(), so assertions between the two see a
 * purchase in flight. The server's handlers read `ink` and `refuse` when they run, but the client
 * works on its cached balance, so a test that changes `ink` calls UpdateAvailableInk() and
 * Settle() before relying on it. The StoreReceipt tests need no server and check the text of a
 * receipt and the names products have in each store.
 */
#include "shop/purchases/PurchaseAssistant.h"

#include "connector/commerce/CommerceRequests.h"
#include "shop/purchases/IABManager.h"
#include "shop/purchases/VorlexIABManager.h"
#include "tests/support/gameserver/GameServerTest.h"

#include <nlohmann/json.hpp>

namespace Vorlex {
namespace {

using namespace Testing;
using TessaroConnector::RequestGetBalance;
using TessaroConnector::RequestPurchase;
using Vantorra::CommerceMethods;

// AllWords costs 100 and Replay 60, so with the starting 70 ink one is out of reach and the other
// is not. Priceless has no price at all, and AddInk is the one product that the server below
// credits as ink.
constexpr char kCatalogue[] = R"({"products": [
    {"name": "AllWords", "prices": {"currency": 6, "amount": 100}},
    {"name": "Replay", "prices": {"currency": 6, "amount": 60}},
    {"name": "Priceless"},
    {"name": "AddInk", "prices": {"currency": 1, "amount": 1}, "walletAmount": {"currency": 6, "amount": 1}},
    {"name": "RefillInk", "prices": {"currency": 1}, "walletAmount": {"currency": 6}, "config": "1"},
    {"name": "VorlexCoinStack1", "prices": {"currency": 3}, "walletAmount": {"currency": 1, "amount": 100}}]})";

/// A player with 70 ink and 50 coins, against a server that holds every purchase until told.
class PurchaseQueue : public GameServerTest {
protected:
    PurchaseQueue()
    {
        server.On("commerce/readDetails", Reply::Ok(kCatalogue));
        server.On("commerce/getBalance", [this](const SentRequest& request) {
            TessaroConnector::CommerceWallet wallet;
            wallet.currency = request.As<RequestGetBalance>().currency->toInt();
            wallet.amount = wallet.currency == Vantorra::Currency::kInk ? ink : 50;
            return Reply::Ok(wallet);
        });
        server.On("commerce/purchase", [this](const SentRequest& request) {
            const auto sent = request.As<RequestPurchase>();
            // Recorded before the refusal, so `bought` lists what was asked of the server, refused
            // purchases included.
            bought.append(sent.product->name.value_or(""));
            if (refuse)
                return Reply::ServerError("insufficient funds");
            // The server credits a top-up but never debits a price, so `ink` stays at 200 in the
            // tests that set it, whatever they buy.
            if (sent.product->name == "AddInk")
                ink += sent.product->Amount();
            return Reply::Ok();
        });
        LogIn();
    }

    /// Queues and starts an order, as every buy button does. The result lands in `results`.
    bool Order(const QString& name)
    {
        // The lambda keeps its own copy of the name because the result can come after Order() has
        // returned.
        const bool isQueued = queue.AddPurchaseOrder(name, {&owner, [this, name](bool ok) { results[name] = ok; }});
        // A refused order starts nothing here, so a purchase that follows a refusal was started by
        // AddPurchaseOrder() itself.
        if (isQueued)
            queue.TryPurchase();
        return isQueued;
    }

    [[nodiscard]] QStringList Queued() const
    {
        QStringList names;
        for (const auto& order : queue.Orders())
            names.append(order->productName());
        return names;
    }

    PurchaseAssistant queue;
    qint64 ink = 70;
    bool refuse = false;
    QStringList bought;
    std::map<QString, bool> results;
};

TEST_F(PurchaseQueue, AnUnaffordableOrderWaitsAndBuysItselfAfterTheTopUp)
{
    EXPECT_TRUE(Order("AllWords"));
    EXPECT_FALSE(queue.IsPurchasing());
    EXPECT_EQ(Queued(), QStringList{"AllWords"});

    // The top-up is priced for what the waiting order lacks.
    EXPECT_TRUE(Order("AddInk"));
    // AllWords costs 100 and the wallet shows 70, so the catalogue's amount of 1 is replaced by
    // 30. The server then holds 70 + 30 = 100, just enough.
    EXPECT_EQ(queue.GetNextPurchaseOrder()->product()->Amount(), 30);
    Settle();

    EXPECT_EQ(bought, QStringList({"AddInk", "AllWords"}));
    EXPECT_EQ(results, (std::map<QString, bool>{{"AddInk", true}, {"AllWords", true}}));
    EXPECT_TRUE(Queued().isEmpty());
    EXPECT_FALSE(queue.IsPurchasing());
}

TEST_F(PurchaseQueue, ADuplicateIsRefusedAndTriesTheIdleQueueAgain)
{
    EXPECT_TRUE(Order("AllWords"));
    server.ForgetSent();
    ink = 100;
    CommerceMethods::UpdateAvailableInk();
    Settle();
    EXPECT_TRUE(bought.isEmpty()) << "a refreshed wallet alone starts nothing";

    EXPECT_FALSE(Order("AllWords"));
    Settle();
    EXPECT_EQ(bought, QStringList{"AllWords"});
    EXPECT_EQ(results.at("AllWords"), true) << "the first tap's callback hears the result";
}

TEST_F(PurchaseQueue, AFailureEmptiesTheQueueAndShowsTheServersBalanceAgain)
{
    ink = 200;
    CommerceMethods::UpdateAvailableInk();
    Settle();
    refuse = true;
    // Queued without a start, so the Replay order added next goes in front and is the one sent.
    // The failure later drops this order too, though the server never saw it.
    queue.AddPurchaseOrder("AllWords", {});
    EXPECT_TRUE(Order("Replay"));
    // The price leaves the shown balance as soon as the purchase starts: 200 - 60 = 140.
    EXPECT_EQ(CommerceMethods::AvailableInk(), 140);
    Settle();

    EXPECT_EQ(results.at("Replay"), false);
    EXPECT_TRUE(Queued().isEmpty());
    EXPECT_EQ(bought, QStringList{"Replay"});
    EXPECT_EQ(CommerceMethods::AvailableInk(), 200);
}

TEST_F(PurchaseQueue, SuccessRemovesTheOrderThatWasBoughtAndNoOther)
{
    ink = 200;
    CommerceMethods::UpdateAvailableInk();
    Settle();
    EXPECT_TRUE(Order("Replay"));
    // The TryPurchase() inside this call finds Replay in flight and starts nothing, so AllWords
    // just waits.
    EXPECT_TRUE(Order("AllWords")) << "an order added during a purchase goes to the front";
    EXPECT_EQ(Queued(), QStringList({"AllWords", "Replay"}));
    Settle();
    EXPECT_EQ(results.at("Replay"), true);
    EXPECT_EQ(Queued(), QStringList{"AllWords"}) << "only a purchase with a wallet amount starts the next one";

    // Closing a list during a purchase drops the order in flight; its result then removes nothing else.
    queue.ClearOrders();
    results.clear();
    queue.AddPurchaseOrder("Replay", {});
    queue.TryPurchase();
    // The request for Replay is already on its way, so just its queue entry goes, and
    // IsPurchasing() stays true until the reply. AllWords, added meanwhile, must not be taken for
    // the order that finished.
    queue.RemoveLastPurchaseOrderMade();
    EXPECT_TRUE(queue.IsPurchasing());
    queue.AddPurchaseOrder("AllWords", {});
    Settle();
    EXPECT_EQ(Queued(), QStringList{"AllWords"});
    EXPECT_FALSE(queue.IsPurchasing());
    queue.TryPurchase();
    Settle();
    EXPECT_EQ(bought, QStringList({"Replay", "Replay", "AllWords"}));
}

TEST_F(PurchaseQueue, WhatCannotBeBoughtIsDroppedWithoutAWordAndTheNextIsTried)
{
    ink = 200;
    CommerceMethods::UpdateAvailableInk();
    Settle();
    // Later orders go to the front, so the tries run Unknown, Priceless, Replay. One TryPurchase()
    // call gets past the first two, which cause neither a request nor a callback.
    queue.AddPurchaseOrder("Replay", {});
    queue.AddPurchaseOrder("Priceless", {&owner, [this](bool ok) { results["Priceless"] = ok; }});
    queue.AddPurchaseOrder("Unknown", {&owner, [this](bool ok) { results["Unknown"] = ok; }});
    EXPECT_EQ(queue.NextProductName(), "Unknown");
    queue.TryPurchase();
    Settle();

    EXPECT_EQ(bought, QStringList{"Replay"});
    EXPECT_FALSE(results.contains("Priceless") || results.contains("Unknown"));
    EXPECT_FALSE(queue.GetNextPurchaseOrder());
}

TEST_F(PurchaseQueue, AStorePurchaseWithoutBillingFailsAtOnce)
{
    EXPECT_TRUE(Order("VorlexCoinStack1"));
    // Read without Settle(): the result has to be there when Order() returns, and at() throws if
    // it is not.
    EXPECT_EQ(results.at("VorlexCoinStack1"), false);
    EXPECT_FALSE(queue.IsPurchasing());
}

TEST(StoreReceipt, IsBase64JsonOfTheStoresDataAndSignatureInThatOrder)
{
    const IABManager::Purchase purchase{.sku = "VorlexCoinStack1",
                                        .originalJson = R"({"orderId":"1","productId":"vorlexcoinstack1"})",
                                        .signature = "c2lnbmVk"};
    // With this option a stray character gives an empty result instead of being skipped, so a
    // badly encoded receipt fails the comparison.
    const QByteArray receipt = QByteArray::fromBase64(IABManager::GetVerificationString(purchase).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    // The comparison is on the text, so the order of the two keys counts. The store's JSON goes in
    // as one string with its quotes escaped, not as a nested object.
    EXPECT_EQ(receipt.toStdString(),
              R"({"SKPaymentTransactionReceiptSignedData":"{\"orderId\":\"1\",\"productId\":\"vorlexcoinstack1\"}",)"
              R"("SKPaymentTransactionReceiptSignature":"c2lnbmVk"})");
}

TEST(StoreReceipt, EachStoreHasItsOwnSkusAndOtherProductsKeepTheirNames)
{
    // The flag chooses the names with the prefix. VorlexRemoveAds becomes remove_ads rather than
    // its own name in lower case, and a name that is not a store product comes back unchanged.
    EXPECT_EQ(VorlexIABManager::StoreSkuOf("VorlexCoinStack3", false), "vorlexcoinstack3");
    EXPECT_EQ(VorlexIABManager::StoreSkuOf("VorlexCoinStack3", true), "amazon_free_vorlexcoinstack3");
    EXPECT_EQ(VorlexIABManager::StoreSkuOf("VorlexRemoveAds", true), "amazon_free_remove_ads");
    EXPECT_EQ(VorlexIABManager::StoreSkuOf("GoldenTicket", true), "GoldenTicket");
}

} // namespace
} // namespace Vorlex
