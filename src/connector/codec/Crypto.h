#pragma once

#include "connector/codec/CodecError.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Codec {

inline constexpr std::size_t kAesBlockSize = 16;

/// AES-CBC with PKCS#7 padding; a key of 16, 24 or 32 bytes selects the variant. Both throw `CodecError`.
[[nodiscard]] std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
[[nodiscard]] std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

/// The 20 bytes of the digest.
[[nodiscard]] std::string Sha1(std::string_view data);

[[nodiscard]] std::string Pbkdf2Sha1(std::string_view secret, std::string_view salt, int iterations, std::size_t size);

/// Bytes from a cryptographic random source.
[[nodiscard]] std::string RandomBytes(std::size_t count);

} // namespace Codec
