/*
 * Converts single UTF-16 units to and from UTF-8, with the ISO-8859-1 conversions built on top.
 * AppendUtf8 writes one unit in at most three bytes, and TakeCharacter consumes one character from
 * the front of a view, so ToLatin1 and FromLatin1 are plain loops over them.
 */
#include "game/rules/Encoding.h"

#include <bit>

namespace Vorlex::Encoding {
namespace {

constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuation = 0x80;

char ContinuationByte(unsigned bits)
{
    return static_cast<char>(kContinuation | (bits & kPayloadMask));
}

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & ~kPayloadMask) == kContinuation;
}

} // namespace

void AppendUtf8(std::string& text, char16_t character)
{
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> kPayloadBits);
    } else {
        text += static_cast<char>(0xE0 | character >> 2 * kPayloadBits);
        text += ContinuationByte(character >> kPayloadBits);
    }
    text += ContinuationByte(character);
}

char16_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0xC3 is 11000011, so two bytes. ASCII has
    // none; a stray continuation byte has one and ends as kReplacement.
    const int expectedBytes = std::countl_one(lead);
    if (expectedBytes == 0)
        return lead;

    // For the bytes 0xC3 0xA9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
    unsigned character = lead & (0x7FU >> expectedBytes);
    int bytes = 1;
    // Stops before a byte that does not continue the sequence, so the next call can read it as a
    // lead byte.
    for (; bytes < expectedBytes && !text.empty() && IsContinuation(text.front()); ++bytes) {
        character = character << kPayloadBits | (static_cast<unsigned char>(text.front()) & kPayloadMask);
        text.remove_prefix(1);
    }
    const bool isLetterCode = bytes == expectedBytes && (bytes == 2 || bytes == 3);
    return isLetterCode ? static_cast<char16_t>(character) : kReplacement;
}

std::optional<std::string> ToLatin1(std::string_view utf8)
{
    std::string bytes;
    while (!utf8.empty()) {
        const char16_t character = TakeCharacter(utf8);
        // Malformed input ends here too, as kReplacement lies above 0xFF.
        if (character > 0xFF)
            return std::nullopt;
        bytes += static_cast<char>(character);
    }
    return bytes;
}

std::string FromLatin1(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes)
        AppendUtf8(text, static_cast<unsigned char>(byte));
    return text;
}

} // namespace Vorlex::Encoding
