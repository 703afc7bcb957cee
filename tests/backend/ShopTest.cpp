/*
 * Tests purchases, wallets and receipts against a backend that is given the public key of a store
 * made for the test. Store makes a key pair and signs receipts with it; Shop hands the public half
 * to BackendTest and sends purchases as Ann. Prices are then read off the wallets, where currency
 * "6" is ink, "1" coins and "8" chips. A new player starts with 50 coins, 100 chips and no ink.
 */
#include "tests/backend/BackendTest.h"

#include "connector/codec/TextEncodings.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace Backend {
namespace {

using namespace std::chrono_literals;

/// An app store that signs receipts.
class Store {
public:
    [[nodiscard]] std::string PublicKey() const
    {
        std::string der(i2d_PUBKEY(m_key.get(), nullptr), '\0');
        auto* out = reinterpret_cast<unsigned char*>(der.data());
        // The call with null just returned the length; this one writes, and moves the pointer it
        // is given past the last byte, which is why it gets a separate variable.
        i2d_PUBKEY(m_key.get(), &out);
        return Codec::ToBase64(der);
    }

    [[nodiscard]] std::string Receipt(const char* orderId, const char* sku) const
    {
        // The signature covers these exact bytes, so the text goes into the receipt as a string;
        // dumped again from an object, it might differ and no longer match.
        const std::string data = Json{{"orderId", orderId}, {"productId", sku}, {"purchaseState", 0}}.dump();
        std::size_t size = EVP_PKEY_get_size(m_key.get());
        std::string signature(size, '\0');
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, m_key.get());
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size());
        return Codec::ToBase64(Json{{"SKPaymentTransactionReceiptSignedData", data},
                                    {"SKPaymentTransactionReceiptSignature", Codec::ToBase64(signature)}}
                                   .dump());
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key{EVP_RSA_gen(1024), EVP_PKEY_free};
};

// Store must stay the first base: bases are built in this order, and PublicKey() reads m_key
// before BackendTest is constructed.
class Shop : protected Store, public BackendTest {
protected:
    Shop()
        : BackendTest(PublicKey())
    {
    }

    /// Claims that the product is free and holds `amount`. Returns the status or the error.
    std::string Buy(const char* name, const char* currency, const std::string& receipt = {}, int amount = 9999)
    {
        const Json product{{"name", name}, {"prices", {{{"amount", 0}}}}, {"walletAmount", {{"amount", amount}}}};
        const Json answer =
            ann.Call("commerce/purchase", {{"product", product}, {"currency", currency}, {"receipt", receipt}});
        return answer.value("message", answer.value("status", ""));
    }

    Json Wallet(const char* currency) { return ann.Call("commerce/getBalance", {{"currency", currency}}); }
};

TEST_F(Shop, AFeatureIsPaidOnceAndABoosterEveryTime)
{
    EXPECT_EQ(Buy("StatsPack1", "6"), "insufficient funds");
    backend.Credit(ann.userId, {Currency::Ink, 100});
    EXPECT_EQ(Buy("StatsPack1", "1"), "bad request");
    for (const char* name : {"StatsPack1", "StatsPack1", "TournamentBoostExtraTime", "TournamentBoostExtraTime"})
        EXPECT_EQ(Buy(name, "6"), "OK");

    EXPECT_EQ(Wallet("6")["amount"], 100 - 50 - 20 - 20);
    EXPECT_EQ(ann.LogIn("Ann")["inventory"],
              Json::parse(R"([{"name": "InkBottle", "count": 1}, {"name": "StatsPack1", "count": 1}])"));
}

TEST_F(Shop, InkIsPricedHereAndFillsNoMoreThanTheBottle)
{
    EXPECT_EQ(Buy("AddInk", "1", {}, -5), "bad request");
    EXPECT_EQ(Buy("AddInk", "1", {}, 30), "OK");
    EXPECT_EQ(Wallet("1")["amount"], 20);
    EXPECT_EQ(Buy("RefillInk", "1"), "insufficient funds");
    EXPECT_EQ(Wallet("6")["amount"], 30);

    backend.Credit(ann.userId, {Currency::Coins, 980});
    // With 30 ink held, the upgrade costs 100 coins and raises the bottle to 300, the refill buys
    // the missing 270 at a coin each, and AddInk then finds the bottle full, so its 9999 cost
    // nothing.
    for (const char* name : {"InkBottleUpgrade1", "RefillInk", "AddInk"})
        EXPECT_EQ(Buy(name, "1"), "OK");
    EXPECT_EQ(Wallet("6")["amount"], 300);
    EXPECT_EQ(Wallet("1")["amount"], 1000 - 100 - 270);
}

TEST_F(Shop, OnlyASignedReceiptForThatProductCountsAndOnlyOnce)
{
    const std::string receipt = Receipt("order 1", "vorlexcoinstack1");
    // The last of these is well formed but signed with the key of another Store.
    for (const std::string& bad : {std::string(), std::string("?"), Store().Receipt("order 2", "vorlexcoinstack1")})
        EXPECT_EQ(Buy("VorlexCoinStack1", "3", bad), "invalid receipt");
    EXPECT_EQ(Buy("VorlexCoinStack5", "3", receipt), "invalid receipt");

    EXPECT_EQ(Buy("VorlexCoinStack1", "3", receipt), "OK");
    EXPECT_EQ(Buy("VorlexCoinStack1", "3", receipt), "OK");
    EXPECT_EQ(Wallet("1")["amount"], 50 + 100);

    ann.LogIn("Bob");
    EXPECT_EQ(Buy("VorlexCoinStack1", "3", receipt), "wrong user");
}

TEST_F(Shop, ChipsRefillByTenAnHourUpToAHundred)
{
    // Hours spent at the limit must not count: if they did, the 35 chips would be back at once
    // instead of after four hours.
    backend.Advance(5h);
    backend.Credit(ann.userId, {Currency::Chips, -35});
    const Time spent = backend.Now();

    backend.Advance(2h + 59min);
    // 65 and two full hours make 85. The 59 minutes left over are not lost, as the timestamp
    // stands at the last full hour.
    EXPECT_EQ(Wallet("8")["amount"], 85);
    EXPECT_EQ(Wallet("8")["autoRefillTimestamp"], ToMillis(spent + 2h));
    backend.Advance(24h);
    EXPECT_EQ(Wallet("8")["amount"], 100);

    EXPECT_EQ(Buy("ChipsPack1", "1"), "OK");
    // Bought chips may go beyond the limit, and the refill neither adds to them nor cuts them back
    // to 100.
    backend.Advance(24h);
    EXPECT_EQ(Wallet("8")["amount"], 150);
}

} // namespace
} // namespace Backend
