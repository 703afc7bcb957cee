/*
 * Simulates an app store whose purchases are signed locally and kept in a JSON file.
 * PurchaseProduct shows a sheet, and its answer leads either to a failure event or to Pay, which
 * signs, optionally verifies, stores and only then announces the purchase. Owned purchases are not
 * cached: queries, payments and consumption each read the file afresh, and changes go back through
 * Keep. Init has to come first, since its options choose the store for SKU lookup and hold the key
 * used for verification.
 */
#include "platform/desktop/DesktopStore.h"

#include "platform/desktop/PrivateFile.h"
#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/time/TimedCall.h"

#include <QRandomGenerator>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;
using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

constexpr Engine::Seconds kAnswerDelay{0.2};
constexpr int kKeyBits = 2048;
// This code and the ones below reach the game through purchaseFailed, next to a readable message.
constexpr int kUserCancelled = -1005;
constexpr int kPaymentDeclined = 6;
constexpr int kUnknownItem = 4;
constexpr int kSignatureMismatch = -1003;
constexpr int kNotReady = -1009;

std::map<QString, Store::ProductDetails> Catalogue()
{
    // Each item is entered twice at the same price: "remove_ads" and "amazon_free_remove_ads" both
    // cost $2.99.
    const std::pair<const char*, const char*> items[] = {
        {"remove_ads", "2.99"},       {"vorlexcoinstack1", "0.99"}, {"vorlexcoinstack2", "1.99"},
        {"vorlexcoinstack3", "4.99"}, {"vorlexcoinstack4", "9.99"}, {"vorlexcoinstack5", "19.99"},
    };
    std::map<QString, Store::ProductDetails> catalogue;
    for (const auto& [sku, value] : items) {
        for (const QString& storeSku : {QString(sku), QString("amazon_free_") + sku})
            catalogue[storeSku] = {
                .sku = storeSku, .price = QString("$") + value, .priceValue = value, .currencyCode = "USD"};
    }
    return catalogue;
}

QByteArray ToBytes(BIO* bio)
{
    // The pointer leads into the BIO's own buffer; the returned array copies the bytes, so it may
    // outlive the BIO.
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return {data, qsizetype(size)};
}

KeyPtr ReadKey(const QByteArray& pem)
{
    // The BIO reads straight from the array's memory without a copy, so pem has to live until the
    // key is parsed.
    const BioPtr bio(BIO_new_mem_buf(pem.data(), int(pem.size())), BIO_free);
    return {PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

// A file that is missing or does not parse as a private key leads to a new RSA key, written to the
// same path. The result is null when OpenSSL cannot generate or encode one.
KeyPtr ReadOrMakeKey(const QString& file)
{
    if (const auto pem = PrivateFile::Read(file)) {
        if (KeyPtr key = ReadKey(*pem))
            return key;
    }
    KeyPtr key(EVP_RSA_gen(kKeyBits), EVP_PKEY_free);
    const BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!key || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {nullptr, EVP_PKEY_free};
    PrivateFile::Write(file, ToBytes(bio.get()));
    return key;
}

QString PublicKeyText(EVP_PKEY* key)
{
    // The first call, without a buffer, only measures. The second writes and moves the pointer it
    // is given past the end, which is why it gets a separate variable.
    const int size = i2d_PUBKEY(key, nullptr);
    if (size <= 0)
        return {};
    QByteArray der(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    i2d_PUBKEY(key, &out);
    return QString::fromLatin1(der.toBase64());
}

const unsigned char* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QByteArray Sign(EVP_PKEY* key, const QByteArray& data)
{
    // This is the upper limit for a signature, 256 bytes with a 2048-bit RSA key. EVP_DigestSign
    // puts the real length into size, and the array is cut to that.
    std::size_t size = EVP_PKEY_get_size(key);
    QByteArray signature(qsizetype(size), '\0');
    const ContextPtr context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool isSigned = context && EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key) == 1
        && EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, Bytes(data),
                          data.size())
            == 1;
    return isSigned ? signature.left(qsizetype(size)) : QByteArray();
}

/// As the plug-in checks a purchase on the device.
bool IsSignedBy(const QString& publicKey, const QString& data, const QString& signature)
{
    const QByteArray der = QByteArray::fromBase64(publicKey.toLatin1());
    // Parsing advances this pointer, so it must be a variable of its own. Text that is no public
    // key gives a null key, and the check below then answers false.
    const unsigned char* in = Bytes(der);
    const KeyPtr key(d2i_PUBKEY(nullptr, &in, der.size()), EVP_PKEY_free);
    const QByteArray bytes = data.toUtf8();
    const QByteArray signatureBytes = QByteArray::fromBase64(signature.toLatin1());
    const ContextPtr context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // OpenSSL answers 1 for a match and zero or a negative number otherwise, so comparing with 1
    // keeps an error from counting as a valid signature.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), Bytes(signatureBytes), signatureBytes.size(), Bytes(bytes), bytes.size())
        == 1;
}

QString NewOrderId()
{
    // Padded to 16 hexadecimal digits: the number 255 gives "DESKTOP.00000000000000ff".
    return QString("DESKTOP.%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
}

/// A member that is there must be text; a missing one is empty.
std::optional<QString> TextMember(const Json& entry, const char* name)
{
    const auto member = entry.find(name);
    if (member == entry.end())
        return QString();
    if (!member->is_string())
        return std::nullopt;
    return QString::fromStdString(member->get<std::string>());
}

/// None for an entry that is not an object or has a member of another type.
std::optional<Store::Purchase> ReadPurchase(const Json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    const auto sku = TextMember(entry, "sku");
    const auto developerPayload = TextMember(entry, "developerPayload");
    const auto originalJson = TextMember(entry, "originalJson");
    const auto signature = TextMember(entry, "signature");
    // These test for a member of the wrong type, not for empty text: an entry without
    // "developerPayload" still passes, with an empty payload.
    if (!sku || !developerPayload || !originalJson || !signature)
        return std::nullopt;
    // The state is not among the stored members; what is owned has state 0, as Pay sets it.
    return Store::Purchase{.sku = *sku,
                           .purchaseState = 0,
                           .developerPayload = *developerPayload,
                           .originalJson = *originalJson,
                           .signature = *signature};
}

QString StoreTitle(const QString& storeName)
{
    return storeName == Store::kAmazonAppstore ? "Amazon Appstore" : "Google Play";
}

} // namespace

DesktopStore::DesktopStore(const DataDirectory& directory)
    : keyFile(directory.File("store-key.pem"))
    , catalogue(Catalogue())
    , m_purchasesFile(directory.File("store-purchases.json"))
{
}

QString DesktopStore::PublicKeyOf(const QString& keyFile)
{
    const KeyPtr key = ReadOrMakeKey(keyFile);
    return key ? PublicKeyText(key.get()) : QString();
}

void DesktopStore::Init(const Options& options)
{
    m_options = options;
    // The flag is looked at when the answer is due, not when Init is called, so a change made in
    // between still counts.
    Later([this] {
        if (isBillingSupported)
            billingSupported.Raise();
        else
            billingNotSupported.Raise("Billing is not available on this device");
    });
}

void DesktopStore::MapSku(const QString& sku, const QString& storeName, const QString& storeSku)
{
    // Mapping the same SKU for the same store again replaces the earlier entry.
    m_skus[{storeName, sku}] = storeSku;
}

QString DesktopStore::StoreSku(const QString& sku) const
{
    // Only the first available store counts. A SKU without a mapping for it is used unchanged, so
    // the catalogue can also be asked by the store's own names.
    const auto mapped = m_skus.find({m_options.availableStores.value(0), sku});
    return mapped == m_skus.end() ? sku : mapped->second;
}

void DesktopStore::QueryInventory(const QStringList& skus)
{
    Later([this, skus] {
        Inventory inventory;
        for (const QString& sku : skus) {
            const auto sold = catalogue.find(StoreSku(sku));
            // An unknown SKU is left out of the answer and does not make the query fail.
            if (sold == catalogue.end())
                continue;
            ProductDetails details = sold->second;
            // The catalogue entry carries the store's SKU; the caller gets back the one it asked
            // with.
            details.sku = sku;
            inventory.products.push_back(details);
        }
        // Everything owned is reported, whether or not its SKU was asked for.
        inventory.purchases = ReadOwned().purchases;
        queryInventorySucceeded.Raise(inventory);
    });
}

void DesktopStore::PurchaseProduct(const QString& sku, const QString& developerPayload)
{
    const QString storeSku = StoreSku(sku);
    const auto sold = catalogue.find(storeSku);
    if (sold == catalogue.end()) {
        // Even this immediate failure is delayed, so the event does not arrive while
        // PurchaseProduct is still running.
        Later([this] { purchaseFailed.Raise(kUnknownItem, "The item is not available for purchase"); });
        return;
    }
    // The choice is an index into the sheet's choices: 0 is "Buy", 1 is "Decline the payment", and
    // no value means that nothing was chosen.
    const auto answer = [this, sku, storeSku, developerPayload](std::optional<int> choice) {
        if (!choice)
            purchaseFailed.Raise(kUserCancelled, "The player cancelled the purchase");
        else if (*choice == 1)
            purchaseFailed.Raise(kPaymentDeclined, "The payment was declined");
        else
            Pay(sku, storeSku, developerPayload);
    };
    SimulatedSheet::Show({.title = StoreTitle(m_options.availableStores.value(0)),
                          .body = storeSku + "\n" + sold->second.price,
                          .choices = {"Buy", "Decline the payment"}},
                         {&m_owner, answer});
}

void DesktopStore::Pay(const QString& sku, const QString& storeSku, const QString& developerPayload)
{
    const KeyPtr key = ReadOrMakeKey(keyFile);
    // The signature covers exactly these bytes. They are kept as originalJson and must not be
    // parsed and written out again, because a change in spacing or member order would break the
    // check.
    const QByteArray data = QByteArray::fromStdString(Json{
        {"orderId", NewOrderId().toStdString()},
        {"productId", storeSku.toStdString()},
        {"purchaseState", 0}}.dump());
    const QByteArray signature = key ? Sign(key.get(), data) : QByteArray();
    // An empty signature stands for both a missing key and a failed signing.
    if (signature.isEmpty()) {
        purchaseFailed.Raise(kNotReady, "The store cannot sign purchases");
        return;
    }
    Purchase purchase{.sku = sku,
                      .purchaseState = 0,
                      .developerPayload = developerPayload,
                      .originalJson = QString::fromUtf8(data),
                      .signature = QString::fromLatin1(signature.toBase64())};
    // The app's configured key is used here, not the public half of the key that just signed. A
    // mismatch between the two ends the purchase before anything is stored.
    if (m_options.verifySignatures && !IsSignedBy(m_options.publicKey, purchase.originalJson, purchase.signature)) {
        purchaseFailed.Raise(kSignatureMismatch, "The purchase's signature does not match the app's key");
        return;
    }
    // Read again just before the change, so that the new purchase joins what the file holds now.
    Owned owned = ReadOwned();
    owned.purchases.push_back(purchase);
    if (Keep(owned))
        purchaseSucceeded.Raise(purchase);
    else
        purchaseFailed.Raise(kNotReady, "The store cannot keep purchases");
}

void DesktopStore::ConsumeProduct(const Purchase& purchase)
{
    Later([this, purchase] {
        Owned owned = ReadOwned();
        // originalJson contains a random order id, so two purchases of the same SKU are told apart
        // and consuming one leaves the other owned.
        const auto isThatPurchase = [&](const Purchase& each) { return each.originalJson == purchase.originalJson; };
        if (std::erase_if(owned.purchases, isThatPurchase) == 0)
            consumePurchaseFailed.Raise("The purchase is not owned");
        else if (!Keep(owned))
            consumePurchaseFailed.Raise("The store cannot keep purchases");
        else
            consumePurchaseSucceeded.Raise(purchase);
    });
}

void DesktopStore::Later(std::function<void()> answer)
{
    // The answer is tied to m_owner, like the one from the sheet.
    Engine::TimedCall::After(kAnswerDelay, {&m_owner, std::move(answer)});
}

DesktopStore::Owned DesktopStore::ReadOwned() const
{
    // Starts as not whole, so a missing file, or one that holds no JSON array, takes the careful
    // path in Keep.
    Owned owned{.isWhole = false};
    const auto text = PrivateFile::Read(m_purchasesFile);
    // With exceptions turned off, broken JSON gives a discarded value, which fails the array test
    // below.
    const Json stored = text ? Json::parse(text->toStdString(), nullptr, false) : Json();
    if (!stored.is_array())
        return owned;
    owned.isWhole = true;
    for (const Json& each : stored) {
        if (auto purchase = ReadPurchase(each))
            owned.purchases.push_back(*std::move(purchase));
        else
            owned.isWhole = false;
    }
    return owned;
}

bool DesktopStore::Keep(const Owned& owned) const
{
    // Writing only the entries that could be read would lose the others, so the old file is moved
    // away first. For a missing file SetAside has nothing to move and returns true.
    if (!owned.isWhole && !PrivateFile::SetAside(m_purchasesFile))
        return false;
    Json stored = Json::array();
    for (const Purchase& each : owned.purchases) {
        stored.push_back({{"sku", each.sku.toStdString()},
                          {"developerPayload", each.developerPayload.toStdString()},
                          {"originalJson", each.originalJson.toStdString()},
                          {"signature", each.signature.toStdString()}});
    }
    PrivateFile::Write(m_purchasesFile, QByteArray::fromStdString(stored.dump()));
    return true;
}

} // namespace Platform
