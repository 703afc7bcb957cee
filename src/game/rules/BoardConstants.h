#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

/// The fixed tables that every board is made from.
namespace Vorlex::BoardConstants {

/// The languages of boards and of the interface. The numbers are stored and sent to the server.
enum class Language {
    English,
    Norwegian,
    Dutch,
    Danish,
    Swedish,
    German,
    Spanish,
    French,
    BrazilianPortuguese,
    Italian,
    Russian,
    Turkish,
    Greek,
};

inline constexpr std::array kLanguages{
    Language::English, Language::Norwegian, Language::Dutch,
    Language::Danish,  Language::Swedish,   Language::German,
    Language::Spanish, Language::French,    Language::BrazilianPortuguese,
    Language::Italian, Language::Russian,   Language::Turkish,
    Language::Greek,
};

inline constexpr int rows = 4;
inline constexpr int columns = 4;
inline constexpr int nbrOfTiles = rows * columns;

inline constexpr char16_t kDoubleLetter = u'D';
inline constexpr char16_t kTripleLetter = u'T';
inline constexpr char16_t kDoubleWord = u'V';
inline constexpr char16_t kTripleWord = u'W';
/// Any code that is none of the four above counts as plain too.
inline constexpr char16_t kPlainTile = u' ';

inline constexpr std::array bonusTiles{kDoubleLetter, kTripleLetter, kDoubleWord, kTripleWord, kPlainTile};

/// How many tiles of each of `bonusTiles` a board gets, by round.
inline constexpr std::array<std::array<int, bonusTiles.size()>, 3> bonusDist{{
    {1, 1, 0, 0, 14},
    {2, 1, 1, 0, 12},
    {1, 2, 2, 1, 10},
}};

/// One letter of a language's table.
struct Letter {
    char16_t code;    ///< What a tile holds; always ASCII.
    char16_t display; ///< What the tile shows.
    int points;
    int count; ///< Copies in the letter bag.
};

/// The language's letters, in the order in which they fill the letter bag.
[[nodiscard]] std::span<const Letter> Letters(Language language);

/// Null when the language has no letter with this code.
[[nodiscard]] const Letter* FindLetter(Language language, char16_t code);

[[nodiscard]] constexpr bool IsLanguageIndex(int index)
{
    return index >= 0 && index < static_cast<int>(kLanguages.size());
}

/// English for an index that names no language.
[[nodiscard]] constexpr Language LanguageForIndex(int index)
{
    return IsLanguageIndex(index) ? static_cast<Language>(index) : Language::English;
}

/// The enumerator's own name, such as "BrazilianPortuguese".
[[nodiscard]] std::string_view NameOf(Language language);

/// The localization key of a language's display name; that of English for an index that names no language.
[[nodiscard]] std::string_view GetLanguageKeyForIndex(int index);

/// The display name of a language in UTF-8, translated by the function given to `SetLocalizer`.
[[nodiscard]] std::string GetLanguageStringForIndex(int index);

using Localizer = std::function<std::string(std::string_view key)>;

/// Without a localizer, a display name is its key.
void SetLocalizer(Localizer localizer);

} // namespace Vorlex::BoardConstants
