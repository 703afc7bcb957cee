#pragma once

#include <string>
#include <string_view>

namespace Backend {

/// A purchase as the store has signed it.
struct Receipt {
    std::string orderId;
    std::string sku;

    /// Reads what the app sends and checks the store's signature (RSA, PKCS #1 v1.5, SHA-256). `publicKey` is the
    /// Base64 of a DER SubjectPublicKeyInfo. Throws `ApiError` for anything but a signed, completed purchase.
    [[nodiscard]] static Receipt Verify(std::string_view receipt, std::string_view publicKey);
};

} // namespace Backend
