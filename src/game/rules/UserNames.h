#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What a player's or a team's name may hold, and when two names are the same. The registration, account and team
/// forms take a name's characters by this rule as they are typed and say why they refuse a whole name, and the server
/// refuses a name that breaks it, so that every other player receives only names that show and can be told apart.
namespace Vorlex::UserNames {

/// Why a name is refused, in the order in which it is tested.
enum class Refusal {
    None,
    /// Malformed UTF-8, or a character that `IsAllowedCharacter` refuses.
    Characters,
    /// Empty, or nothing but spaces.
    Blank,
    /// A space of any kind first or last, which the eye does not see.
    SpaceAtEdge,
    /// Letters of scripts that are not written together, as Latin with Cyrillic or Greek, or digits of two systems:
    /// the way a name passes for another in a script that looks alike.
    MixedScripts,
};

/// A letter, a decimal digit, a space, a punctuation mark or a symbol, of one UTF-16 unit, that shows. Control and
/// format characters (tabs, line breaks, direction overrides, zero-width spaces), line and paragraph separators,
/// combining marks, other numbers, private use, surrogates, the fillers that draw nothing (the Hangul fillers, the
/// blank Braille pattern) and every emoji (those of two units, and the pictographs of one, as U+26BD and U+263A) are
/// refused.
[[nodiscard]] bool IsAllowedCharacter(char32_t character);

/// Every character allowed, not blank, no space at either end, and the letters of one script: the restriction level
/// of Unicode's security mechanisms that takes one script a name, or the mixes that Chinese, Japanese and Korean are
/// written in, with digits of one system.
[[nodiscard]] Refusal Check(std::string_view utf8);
[[nodiscard]] inline bool IsAllowed(std::string_view utf8)
{
    return Check(utf8) == Refusal::None;
}

/// The name without the characters that `IsAllowedCharacter` refuses and without spaces at either end.
[[nodiscard]] std::string Tidied(std::string_view utf8);

/// The name with a number after it, written in the digits that the name already holds (so that it keeps to one
/// system of digits), and cut where a character ends so that it takes no more than `maxSize` bytes.
[[nodiscard]] std::string WithNumber(std::string_view utf8, int number, std::size_t maxSize);

/// The form of a name under which names that differ only in case are equal, in every script of the game's languages:
/// the canonical caseless form of Unicode, without the accents, breathings and diaereses of Greek letters (its
/// capitals carry none) and with the dotted and dotless i of Turkish as one i. Two names are the same when their
/// keys are; a malformed sequence counts as U+FFFD.
[[nodiscard]] std::string CaselessKey(std::string_view utf8);

/// True when one name would pass for the other: they have the same confusable skeleton (Unicode's, under which
/// Cyrillic "а" is Latin "a" and capital "I" is small "l"), as written or in their caseless forms.
[[nodiscard]] bool AreLookAlikes(std::string_view one, std::string_view other);

} // namespace Vorlex::UserNames
