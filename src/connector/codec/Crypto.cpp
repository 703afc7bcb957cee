/*
 * Wraps OpenSSL's AES-CBC, SHA-1, PBKDF2 and random source in functions that take and return byte
 * strings. Both AES directions run through RunAes, which differs between them only in a flag and
 * the error text. A failure reported by OpenSSL becomes a CodecError, so no partial result reaches
 * a caller.
 */
#include "connector/codec/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <utility>

namespace Codec {
namespace {

// The values are those that EVP_CipherInit_ex expects for its last parameter.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL takes lengths as int. The added block leaves room for padding, so the largest accepted
// size is 2147483647 - 16 = 2147483631.
int CheckedSize(std::size_t size)
{
    if (!std::in_range<int>(size + kAesBlockSize))
        throw CodecError("the data is too large");
    return static_cast<int>(size);
}

const EVP_CIPHER* CipherFor(std::string_view key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw CodecError("an AES key has 16, 24 or 32 bytes");
    }
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    // OpenSSL receives only a pointer to the vector, so a shorter one would be read past its end.
    if (iv.size() != kAesBlockSize)
        throw CodecError("an initialisation vector has 16 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One spare block is
    // therefore enough.
    std::string output(input.size() + kAesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The steps must run in this order, and the first failure skips the rest. The final step
    // writes behind the bodySize bytes that the update produced.
    const bool succeeded = context
        && EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, BytesOf(key), BytesOf(iv),
                             static_cast<int>(direction))
        && EVP_CipherUpdate(context.get(), WritableBytesOf(output), &bodySize, BytesOf(input),
                            CheckedSize(input.size()))
        && EVP_CipherFinal_ex(context.get(), WritableBytesOf(output) + bodySize, &tailSize);
    // A wrong key usually shows in the padding check of the final step, which cannot tell it from
    // damaged data.
    if (!succeeded)
        throw CodecError(direction == Direction::Encrypt ? "encryption failed" : "wrong key or damaged data");

    // Drops the unused spare bytes; after decryption the padding is gone too.
    output.resize(static_cast<std::size_t>(bodySize + tailSize));
    return output;
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    return RunAes(Direction::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv)
{
    return RunAes(Direction::Decrypt, encrypted, key, iv);
}

std::string Sha1(std::string_view data)
{
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!EVP_Digest(data.data(), data.size(), WritableBytesOf(digest), nullptr, EVP_sha1(), nullptr))
        throw CodecError("SHA-1 is not available");
    return digest;
}

std::string Pbkdf2Sha1(std::string_view secret, std::string_view salt, int iterations, std::size_t size)
{
    std::string derived(size, '\0');
    // The caller chooses the output length, and the same secret, salt, iterations and size give
    // the same bytes again.
    if (!PKCS5_PBKDF2_HMAC_SHA1(secret.data(), CheckedSize(secret.size()), BytesOf(salt), CheckedSize(salt.size()),
                                iterations, CheckedSize(size), WritableBytesOf(derived)))
        throw CodecError("key derivation failed");
    return derived;
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // RAND_bytes can report failure as 0 or -1, so the test is for exactly 1.
    if (RAND_bytes(WritableBytesOf(bytes), CheckedSize(count)) != 1)
        throw CodecError("the random source failed");
    return bytes;
}

} // namespace Codec
