/*
 * Turns secrets into the forms that are stored: a one-way digest, or an AES ciphertext that the
 * same key opens again. A sealed text is the Base64 of the random IV followed by the ciphertext,
 * and unsealing splits it at the block size.
 */
#include "backend/core/Secrets.h"

#include "connector/codec/Crypto.h"
#include "connector/codec/TextEncodings.h"

#include <openssl/crypto.h>

namespace Backend::Secrets {

std::string NewToken(std::size_t bytes)
{
    return Codec::ToHex(Codec::RandomBytes(bytes), Codec::LetterCase::Lower);
}

std::string Digest(std::string_view secret)
{
    return Codec::ToHex(Codec::Sha1(secret), Codec::LetterCase::Lower);
}

std::string Seal(std::string_view secret, std::string_view key)
{
    // Drawn afresh each time, so sealing one secret twice gives different texts; sealed texts
    // cannot be compared to find equal secrets.
    const std::string iv = Codec::RandomBytes(Codec::kAesBlockSize);
    return Codec::ToBase64(iv + Codec::AesEncrypt(secret, key, iv));
}

std::string Unseal(std::string_view sealed, std::string_view key)
{
    const std::string bytes = Codec::FromBase64(sealed);
    // Fewer bytes than one block make `substr` throw `std::out_of_range`.
    return Codec::AesDecrypt(bytes.substr(Codec::kAesBlockSize), key, bytes.substr(0, Codec::kAesBlockSize));
}

bool Equal(std::string_view a, std::string_view b)
{
    // The sizes are compared first, because `CRYPTO_memcmp` reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Backend::Secrets
