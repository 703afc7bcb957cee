/*
 * Turns bytes into hexadecimal or Base64 text and back. The hexadecimal half works digit by digit,
 * while the Base64 half hands the whole text to OpenSSL and settles the padding itself. Both
 * decoders throw `CodecError` rather than return a partial result.
 */
#include "connector/codec/TextEncodings.h"

#include <openssl/evp.h>

#include <charconv>

namespace Codec {

std::string ToHex(std::string_view bytes, LetterCase letters)
{
    const std::string_view digits = letters == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        hex += digits[byte / 16];
        hex += digits[byte % 16];
    }
    return hex;
}

std::string FromHex(std::string_view hex)
{
    std::string bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char byte = 0;
        const char* end = hex.data() + 2;
        // Testing the end pointer also catches a bad second character: for "4g" the parse succeeds
        // but stops after the 4.
        if (std::from_chars(hex.data(), end, byte, 16).ptr != end)
            throw CodecError("not a hexadecimal text");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Three bytes, or a last group of fewer, become four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
std::string ToBase64(std::string_view bytes)
{
    // OpenSSL also writes the terminator, for which a string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text)
{
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // An '=' may stand only in the padding. Without one, `find` gives `npos`, which passes the
    // comparison.
    const bool wellPadded = text.size() % 4 == 0 && text.find('=') >= text.size() - padding;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (!wellPadded
        || EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                           reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()))
            != std::ssize(bytes))
        throw CodecError("not a Base64 text");
    // OpenSSL decodes padding as zero bytes: "QQ==" gives three bytes, of which the last two are
    // cut off here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Codec
