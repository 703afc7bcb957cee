/*
 * Turns the text sent by the app into a Receipt, provided the store's key confirms its signature.
 * Verify unwraps the Base64 and the outer JSON, has IsSigned check the inner text, and only then
 * reads the purchase from it. Malformed JSON or Base64 ends in the same kind of ApiError as a
 * wrong signature.
 */
#include "backend/shop/Receipt.h"

#include "backend/core/ApiError.h"
#include "backend/core/Types.h"

#include "connector/codec/TextEncodings.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace Backend {
namespace {

constexpr int kPurchased = 0;

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool IsSigned(const std::string& data, const std::string& signature, const std::string& publicKey)
{
    // `d2i_PUBKEY` moves the pointer it is given past what it has read, so it gets one of its own.
    const unsigned char* der = Bytes(publicKey);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(d2i_PUBKEY(nullptr, &der, std::ssize(publicKey)),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // OpenSSL returns 1 only for a match and may return a negative number on failure, so a mere
    // test for non-zero would let errors pass as valid.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(data), data.size()) == 1;
}

} // namespace

Receipt Receipt::Verify(std::string_view receipt, std::string_view publicKey)
try {
    const Json wrapper = Json::parse(Codec::FromBase64(receipt));
    // The signature covers these exact bytes. The text is therefore checked as it came, since
    // parsing and writing it again could change spacing or order.
    const std::string data = wrapper.at("SKPaymentTransactionReceiptSignedData");
    const std::string signature = wrapper.at("SKPaymentTransactionReceiptSignature");
    if (!IsSigned(data, Codec::FromBase64(signature), Codec::FromBase64(publicKey)))
        throw ApiError(ApiError::kInvalidReceipt, "the store did not sign this");

    const Json purchase = Json::parse(data);
    // A receipt without a state counts as purchased.
    if (purchase.value("purchaseState", kPurchased) != kPurchased)
        throw ApiError(ApiError::kInvalidReceipt, "the purchase was not completed");
    return {.orderId = purchase.at("orderId"), .sku = purchase.at("productId")};
} catch (const Json::exception&) {
    throw ApiError(ApiError::kInvalidReceipt, "malformed");
} catch (const Codec::CodecError&) {
    throw ApiError(ApiError::kInvalidReceipt, "malformed");
}

} // namespace Backend
