#include "game/rules/UserNames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Vorlex::UserNames {
namespace {

constexpr char32_t kLastOfOneUnit = 0xFFFF;
constexpr UChar32 kDotlessI = 0x0131;
constexpr UChar32 kCombiningDotAbove = 0x0307;

bool IsGreek(UChar32 character)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status) == USCRIPT_GREEK && U_SUCCESS(status);
}

icu::UnicodeString Decomposed(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(text, status) : text;
    return U_SUCCESS(status) ? decomposed : text;
}

} // namespace

bool IsAllowedCharacter(char32_t character)
{
    if (character > kLastOfOneUnit)
        return false;
    switch (u_charType(static_cast<UChar32>(character))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_DECIMAL_DIGIT_NUMBER:
    case U_SPACE_SEPARATOR:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_MATH_SYMBOL:
    case U_CURRENCY_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL:
        return true;
    default:
        return false;
    }
}

bool IsAllowed(std::string_view utf8)
{
    bool onlySpaces = true;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    if (std::cmp_not_equal(length, utf8.size()))
        return false;
    for (std::int32_t index = 0; index < length;) {
        UChar32 character = 0;
        U8_NEXT(bytes, index, length, character);
        if (character < 0 || !IsAllowedCharacter(static_cast<char32_t>(character)))
            return false;
        onlySpaces = onlySpaces && u_charType(character) == U_SPACE_SEPARATOR;
    }
    return !onlySpaces;
}

std::string CaselessKey(std::string_view utf8)
{
    icu::UnicodeString folded =
        Decomposed(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
    folded = Decomposed(folded.foldCase(U_FOLD_CASE_DEFAULT));

    icu::UnicodeString key;
    UChar32 base = 0;
    for (std::int32_t index = 0; index < folded.length(); index = folded.moveIndex32(index, 1)) {
        const UChar32 character = folded.char32At(index);
        if (u_charType(character) == U_NON_SPACING_MARK) {
            const bool greekAccent = IsGreek(base);
            const bool turkishDot = base == 'i' && character == kCombiningDotAbove;
            if (greekAccent || turkishDot)
                continue;
            key.append(character);
            continue;
        }
        base = character == kDotlessI ? UChar32{'i'} : character;
        key.append(base);
    }
    std::string text;
    key.toUTF8String(text);
    return text;
}

} // namespace Vorlex::UserNames
