#pragma once

#include <string>
#include <string_view>

/// What a player's name may hold, and when two names are the same. The registration and account forms take a name's
/// characters by this rule as they are typed, and the server refuses a name that breaks it, so that every other player
/// receives only names that the form could have made.
namespace Vorlex::UserNames {

/// A letter, a decimal digit, a space, a punctuation mark or a symbol, of one UTF-16 unit. Control and format
/// characters (tabs, line breaks, direction overrides, zero-width spaces), line and paragraph separators, combining
/// marks, other numbers, private use, surrogates and so every emoji are refused.
[[nodiscard]] bool IsAllowedCharacter(char32_t character);

/// Well-formed UTF-8, not only spaces, and every character allowed.
[[nodiscard]] bool IsAllowed(std::string_view utf8);

/// The form of a name under which names that differ only in case are equal, in every script of the game's languages:
/// the canonical caseless form of Unicode, without the accents, breathings and diaereses of Greek letters (its
/// capitals carry none) and with the dotted and dotless i of Turkish as one i. Two names are the same when their
/// keys are; a malformed sequence counts as U+FFFD.
[[nodiscard]] std::string CaselessKey(std::string_view utf8);

} // namespace Vorlex::UserNames
