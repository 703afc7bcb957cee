#pragma once

#include "connector/codec/CodecError.h"

#include <string>
#include <string_view>

namespace Codec {

enum class LetterCase { Lower, Upper };

[[nodiscard]] std::string ToHex(std::string_view bytes, LetterCase letters);

/// Accepts either case and ignores a trailing odd digit. Throws `CodecError` for anything but digits.
[[nodiscard]] std::string FromHex(std::string_view hex);

[[nodiscard]] std::string ToBase64(std::string_view bytes);

/// Throws `CodecError` for anything but padded Base64.
[[nodiscard]] std::string FromBase64(std::string_view text);

} // namespace Codec
