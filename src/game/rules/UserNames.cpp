/*
 * Judges, cleans and compares names with ICU's character data. Check and Tidied walk the text with
 * ForEachCharacter and share the rule in IsAllowedCharacter; Check then asks the spoof checker
 * about mixed scripts. Comparisons use Caseless, which folds a name to a key, and Skeleton, which
 * maps look-alike characters together. The shared state is the checker that Checker builds on
 * first use: without it HasOneScript fails each name, while Skeleton returns the text as it is.
 */
#include "game/rules/UserNames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace Vorlex::UserNames {
namespace {

constexpr char32_t kLastOfOneUnit = 0xFFFF;
constexpr char32_t kBlankBraillePattern = 0x2800;
constexpr UChar32 kDotlessI = 0x0131;
constexpr UChar32 kCombiningDotAbove = 0x0307;

bool IsGreek(UChar32 character)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status) == USCRIPT_GREEK && U_SUCCESS(status);
}

bool IsSpace(UChar32 character)
{
    return u_charType(character) == U_SPACE_SEPARATOR;
}

icu::UnicodeString FromUtf8(std::string_view utf8)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
}

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

/// Calls `take` with each character of a UTF-8 text, a malformed sequence as a negative value; false when the text
/// is too long to be read at all.
template <typename Take>
bool ForEachCharacter(std::string_view utf8, Take take)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    // ICU indexes text with signed 32-bit integers, so a size that the cast changes is rejected
    // before anything is read.
    if (std::cmp_not_equal(length, utf8.size()))
        return false;
    for (std::int32_t index = 0; index < length;) {
        UChar32 character = 0;
        U8_NEXT(bytes, index, length, character);
        take(character);
    }
    return true;
}

// Splits an accented letter into its base and marks, as é into e and U+0301, so that Caseless can
// judge the marks apart. On an ICU error the text comes back unchanged.
icu::UnicodeString Decomposed(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(text, status) : text;
    return U_SUCCESS(status) ? decomposed : text;
}

icu::UnicodeString Caseless(const icu::UnicodeString& text)
{
    // Folding does not preserve normalization, so the text is decomposed again after it.
    const icu::UnicodeString folded = Decomposed(Decomposed(text).foldCase(U_FOLD_CASE_DEFAULT));
    icu::UnicodeString key;
    // The last character that was not a mark. Several marks in a row are thus judged against the
    // same letter, and at the start 0 matches neither exception.
    UChar32 base = 0;
    for (std::int32_t index = 0; index < folded.length(); index = folded.moveIndex32(index, 1)) {
        const UChar32 character = folded.char32At(index);
        if (u_charType(character) == U_NON_SPACING_MARK) {
            const bool greekAccent = IsGreek(base);
            // İ folds to i and U+0307; dropping that dot makes it equal to a plain i. The accent
            // of Ά goes because its base is Greek, while é keeps its own.
            const bool turkishDot = base == 'i' && character == kCombiningDotAbove;
            if (greekAccent || turkishDot)
                continue;
            key.append(character);
            continue;
        }
        // Storing i in base as well means that a dot above is also dropped after a dotless i.
        base = character == kDotlessI ? UChar32{'i'} : character;
        key.append(base);
    }
    return key;
}

using SpoofChecker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

/// Set up once and only read after, which ICU allows from any number of threads. None when ICU lacks its data.
const USpoofChecker* Checker()
{
    static const SpoofChecker checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        SpoofChecker made(uspoof_open(&status), uspoof_close);
        // The other checks look at combining marks, which the character rule keeps out already.
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_MIXED_NUMBERS, &status);
        uspoof_setRestrictionLevel(made.get(), USPOOF_HIGHLY_RESTRICTIVE);
        // ICU functions that take a status do nothing once it holds an error, so one test here
        // covers both opening and choosing the checks.
        return U_SUCCESS(status) ? std::move(made) : SpoofChecker(nullptr, uspoof_close);
    }();
    return checker.get();
}

bool HasOneScript(std::string_view utf8)
{
    UErrorCode status = U_ZERO_ERROR;
    const USpoofChecker* checker = Checker();
    // Zero means that no check objected. A missing checker or an ICU error counts as a failure, so
    // the name is refused rather than let through.
    return checker
        && uspoof_check2UTF8(checker, utf8.data(), static_cast<std::int32_t>(utf8.size()), nullptr, &status) == 0
        && U_SUCCESS(status);
}

/// Without the spoof checker's data, every name is its own skeleton, and only equal names look alike.
icu::UnicodeString Skeleton(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    if (const USpoofChecker* checker = Checker())
        uspoof_getSkeletonUnicodeString(checker, 0, text, skeleton, &status);
    return Checker() && U_SUCCESS(status) ? skeleton : text;
}

/// The zero of the last decimal digit in the name, or the ASCII zero.
UChar32 ZeroOfDigits(std::string_view utf8)
{
    UChar32 zero = '0';
    ForEachCharacter(utf8, [&](UChar32 character) {
        // Subtracting a digit's value from its code gives the zero of its system: U+0663 has the
        // value 3, so zero becomes U+0660.
        if (character >= 0 && u_charType(character) == U_DECIMAL_DIGIT_NUMBER)
            zero = character - u_charDigitValue(character);
    });
    return zero;
}

} // namespace

bool IsAllowedCharacter(char32_t character)
{
    const auto unit = static_cast<UChar32>(character);
    // Tested before the category, because some of these belong to one that the switch accepts: the
    // blank Braille pattern is a symbol and the Hangul fillers are letters. The range test stands
    // first, so no value that turned negative in the cast reaches ICU.
    if (character > kLastOfOneUnit || character == kBlankBraillePattern
        || u_hasBinaryProperty(unit, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
        || u_hasBinaryProperty(unit, UCHAR_EXTENDED_PICTOGRAPHIC))
        return false;
    switch (u_charType(unit)) {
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

Refusal Check(std::string_view utf8)
{
    bool allowed = true;
    bool onlySpaces = true;
    UChar32 first = -1;
    UChar32 last = -1;
    const bool read = ForEachCharacter(utf8, [&](UChar32 character) {
        allowed = allowed && character >= 0 && IsAllowedCharacter(static_cast<char32_t>(character));
        onlySpaces = onlySpaces && IsSpace(character);
        // A malformed sequence is negative as well and may be overwritten here, but allowed is
        // false by then and first goes unused.
        first = first < 0 ? character : first;
        last = character;
    });
    if (!read || !allowed)
        return Refusal::Characters;
    // An empty name leaves both flags true and ends here, before the edge test could look at first
    // and last, which are still -1.
    if (onlySpaces)
        return Refusal::Blank;
    if (IsSpace(first) || IsSpace(last))
        return Refusal::SpaceAtEdge;
    // Reached only for well-formed text whose size fits in 32 bits, as the cast in HasOneScript
    // requires.
    return HasOneScript(utf8) ? Refusal::None : Refusal::MixedScripts;
}

std::string Tidied(std::string_view utf8)
{
    icu::UnicodeString kept;
    // The result is not needed: a text too long to read adds no characters and gives an empty
    // name.
    ForEachCharacter(utf8, [&](UChar32 character) {
        if (character >= 0 && IsAllowedCharacter(static_cast<char32_t>(character)))
            kept.append(character);
    });
    std::int32_t start = 0;
    std::int32_t end = kept.length();
    // Trimming comes after filtering, because a removed character can expose a space: a tab, a
    // space and "Ann" become "Ann". Looking at single units is enough, since each kept character
    // is one unit.
    while (start < end && IsSpace(kept.charAt(start)))
        ++start;
    while (end > start && IsSpace(kept.charAt(end - 1)))
        --end;
    return ToUtf8(kept.tempSubStringBetween(start, end));
}

std::string WithNumber(std::string_view utf8, int number, std::size_t maxSize)
{
    const UChar32 zero = ZeroOfDigits(utf8);
    icu::UnicodeString digits;
    // Expects a number of zero or more, since the sum maps digits only. With U+0660 as zero, 12
    // becomes U+0661 U+0662.
    for (const char digit : std::to_string(number))
        digits.append(zero + (digit - '0'));
    const std::string suffix = ToUtf8(digits);

    // The inner minimum keeps the unsigned subtraction from wrapping when the suffix is longer
    // than maxSize. A name of 10 bytes with a suffix of 2 and a maxSize of 8 keeps 6 bytes, or 5
    // if the cut would split a two-byte letter.
    std::size_t kept = std::min(utf8.size(), maxSize - std::min(maxSize, suffix.size()));
    // A continuation byte is the middle of a character.
    while (kept > 0 && kept < utf8.size() && (static_cast<unsigned char>(utf8[kept]) & 0xC0) == 0x80)
        --kept;
    return std::string(utf8.substr(0, kept)) + suffix;
}

std::string CaselessKey(std::string_view utf8)
{
    return ToUtf8(Caseless(FromUtf8(utf8)));
}

bool AreLookAlikes(std::string_view one, std::string_view other)
{
    const icu::UnicodeString first = FromUtf8(one);
    const icu::UnicodeString second = FromUtf8(other);
    return Skeleton(first) == Skeleton(second) || Skeleton(Caseless(first)) == Skeleton(Caseless(second));
}

} // namespace Vorlex::UserNames
