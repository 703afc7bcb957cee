/*
 * Holds the letter table of each language and looks up letters, names and localization keys in
 * them. Each lookup by language goes through RowOf, which turns an unknown number into English, so
 * callers always get a filled row. The tables are constant, so the spans, pointers and views
 * handed out stay valid for the whole run. The only state that changes is the localizer, which
 * GetLanguageStringForIndex uses for display names. The order of letters and their copies shape
 * the letter bag, so editing either can change the board that a seed gives.
 */
#include "game/rules/BoardConstants.h"

#include <algorithm>
#include <utility>

namespace Vorlex::BoardConstants {
namespace {

// Code, display letter, points, copies. A letter without copies is never drawn, but scores on a server's board.
// clang-format off
constexpr Letter kEnglish[] = {
    {u'A', u'A', 1, 82},   {u'B', u'B', 4, 15},   {u'C', u'C', 4, 28},   {u'D', u'D', 2, 43},   {u'E', u'E', 1, 127},
    {u'F', u'F', 4, 22},   {u'G', u'G', 3, 20},   {u'H', u'H', 4, 61},   {u'I', u'I', 1, 70},   {u'J', u'J', 10, 2},
    {u'K', u'K', 5, 8},    {u'L', u'L', 1, 40},   {u'M', u'M', 3, 24},   {u'N', u'N', 1, 67},   {u'O', u'O', 1, 75},
    {u'P', u'P', 4, 19},   {u'Q', u'Q', 10, 1},   {u'R', u'R', 1, 60},   {u'S', u'S', 1, 63},   {u'T', u'T', 1, 90},
    {u'U', u'U', 2, 28},   {u'V', u'V', 4, 10},   {u'W', u'W', 4, 24},   {u'X', u'X', 8, 1},    {u'Y', u'Y', 4, 20},
    {u'Z', u'Z', 10, 1},
};

// Å, Æ and Ø have the ASCII codes [, ) and /, because a code cannot hold them itself. Q, X and Z
// are missing, so FindLetter gives null for them, while W is found and has no copies.
constexpr Letter kNorwegian[] = {
    {u'A', u'A', 1, 59},   {u'B', u'B', 4, 17},   {u'C', u'C', 10, 1},   {u'D', u'D', 1, 29},   {u'E', u'E', 1, 172},
    {u'F', u'F', 2, 17},   {u'G', u'G', 4, 37},   {u'H', u'H', 3, 11},   {u'I', u'I', 2, 58},   {u'J', u'J', 4, 10},
    {u'K', u'K', 3, 46},   {u'L', u'L', 2, 52},   {u'M', u'M', 2, 24},   {u'N', u'N', 1, 91},   {u'O', u'O', 3, 34},
    {u'P', u'P', 4, 22},   {u'R', u'R', 1, 86},   {u'S', u'S', 1, 80},   {u'T', u'T', 1, 75},   {u'U', u'U', 4, 22},
    {u'V', u'V', 5, 18},   {u'W', u'W', 10, 0},   {u'Y', u'Y', 8, 10},   {u'[', u'Å', 4, 5},    {u')', u'Æ', 8, 1},
    {u'/', u'Ø', 4, 11},
};

// Codes and display letters are the same throughout. Q and X have points but no copies.
constexpr Letter kDutch[] = {
    {u'A', u'A', 1, 68},   {u'B', u'B', 4, 20},   {u'C', u'C', 5, 19},   {u'D', u'D', 2, 42},   {u'E', u'E', 1, 169},
    {u'F', u'F', 4, 12},   {u'G', u'G', 3, 35},   {u'H', u'H', 4, 19},   {u'I', u'I', 2, 64},   {u'J', u'J', 4, 13},
    {u'K', u'K', 3, 30},   {u'L', u'L', 3, 46},   {u'M', u'M', 3, 23},   {u'N', u'N', 1, 78},   {u'O', u'O', 1, 59},
    {u'P', u'P', 4, 25},   {u'Q', u'Q', 10, 0},   {u'R', u'R', 2, 77},   {u'S', u'S', 2, 59},   {u'T', u'T', 2, 66},
    {u'U', u'U', 2, 25},   {u'V', u'V', 4, 17},   {u'W', u'W', 5, 11},   {u'X', u'X', 8, 0},    {u'Y', u'Y', 8, 1},
    {u'Z', u'Z', 5, 8},
};

// The three special letters use the same codes as in Norwegian, but points differ: Æ is worth 4
// here and 8 there. Q and W are missing; X and Z have no copies.
constexpr Letter kDanish[] = {
    {u'A', u'A', 1, 51},   {u'B', u'B', 3, 21},   {u'C', u'C', 8, 4},    {u'D', u'D', 2, 52},   {u'E', u'E', 1, 147},
    {u'F', u'F', 3, 22},   {u'G', u'G', 3, 37},   {u'H', u'H', 4, 11},   {u'I', u'I', 3, 52},   {u'J', u'J', 4, 7},
    {u'K', u'K', 3, 40},   {u'L', u'L', 2, 56},   {u'M', u'M', 4, 31},   {u'N', u'N', 1, 77},   {u'O', u'O', 2, 37},
    {u'P', u'P', 4, 19},   {u'R', u'R', 1, 84},   {u'S', u'S', 2, 93},   {u'T', u'T', 2, 64},   {u'U', u'U', 3, 23},
    {u'V', u'V', 4, 20},   {u'X', u'X', 8, 0},    {u'Y', u'Y', 4, 9},    {u'Z', u'Z', 9, 0},    {u'[', u'Å', 4, 5},
    {u')', u'Æ', 4, 13},   {u'/', u'Ø', 4, 12},
};

// Here [ is Å as in the other Nordic tables, while Ä and Ö take the backslash and ]. Each letter
// listed has at least one copy; Q and W are missing.
constexpr Letter kSwedish[] = {
    {u'A', u'A', 1, 93},   {u'B', u'B', 3, 13},   {u'C', u'C', 8, 13},   {u'D', u'D', 1, 45},   {u'E', u'E', 1, 99},
    {u'F', u'F', 3, 20},   {u'G', u'G', 2, 33},   {u'H', u'H', 3, 21},   {u'I', u'I', 1, 51},   {u'J', u'J', 7, 7},
    {u'K', u'K', 3, 32},   {u'L', u'L', 2, 52},   {u'M', u'M', 3, 35},   {u'N', u'N', 1, 88},   {u'O', u'O', 2, 41},
    {u'P', u'P', 4, 17},   {u'R', u'R', 1, 83},   {u'S', u'S', 1, 63},   {u'T', u'T', 1, 87},   {u'U', u'U', 4, 18},
    {u'V', u'V', 3, 24},   {u'X', u'X', 8, 1},    {u'Y', u'Y', 7, 6},    {u'Z', u'Z', 8, 1},    {u'[', u'Å', 4, 16},
    {u'\\', u'Ä', 4, 21},  {u']', u'Ö', 4, 15},
};

// There are no entries for umlauts or ß, so words can be spelled on a board only in the 26 plain
// letters. J, Q and X have no copies.
constexpr Letter kGerman[] = {
    {u'A', u'A', 1, 58},   {u'B', u'B', 3, 23},   {u'C', u'C', 4, 30},   {u'D', u'D', 1, 27},   {u'E', u'E', 1, 168},
    {u'F', u'F', 4, 19},   {u'G', u'G', 2, 36},   {u'H', u'H', 2, 44},   {u'I', u'I', 1, 66},   {u'J', u'J', 6, 0},
    {u'K', u'K', 2, 19},   {u'L', u'L', 3, 44},   {u'M', u'M', 3, 26},   {u'N', u'N', 1, 83},   {u'O', u'O', 2, 27},
    {u'P', u'P', 1, 15},   {u'Q', u'Q', 10, 0},   {u'R', u'R', 1, 80},   {u'S', u'S', 1, 69},   {u'T', u'T', 1, 72},
    {u'U', u'U', 1, 35},   {u'V', u'V', 6, 9},    {u'W', u'W', 3, 10},   {u'X', u'X', 8, 0},    {u'Y', u'Y', 10, 1},
    {u'Z', u'Z', 3, 14},
};

// Ñ has no entry. K and W have no copies.
constexpr Letter kSpanish[] = {
    {u'A', u'A', 1, 165},  {u'B', u'B', 3, 22},   {u'C', u'C', 3, 44},   {u'D', u'D', 2, 36},   {u'E', u'E', 1, 116},
    {u'F', u'F', 4, 8},    {u'G', u'G', 2, 14},   {u'H', u'H', 4, 9},    {u'I', u'I', 1, 78},   {u'J', u'J', 8, 5},
    {u'K', u'K', 10, 0},   {u'L', u'L', 1, 36},   {u'M', u'M', 3, 34},   {u'N', u'N', 1, 62},   {u'O', u'O', 1, 68},
    {u'P', u'P', 3, 20},   {u'Q', u'Q', 5, 3},    {u'R', u'R', 1, 89},   {u'S', u'S', 1, 95},   {u'T', u'T', 1, 40},
    {u'U', u'U', 1, 26},   {u'V', u'V', 4, 7},    {u'W', u'W', 10, 0},   {u'X', u'X', 8, 1},    {u'Y', u'Y', 4, 1},
    {u'Z', u'Z', 10, 8},
};

// Accented letters have no entries of their own. All 26 letters have copies, down to a single one
// for K, W and Z.
constexpr Letter kFrench[] = {
    {u'A', u'A', 1, 76},   {u'B', u'B', 3, 9},    {u'C', u'C', 3, 33},   {u'D', u'D', 2, 36},   {u'E', u'E', 1, 147},
    {u'F', u'F', 4, 10},   {u'G', u'G', 2, 9},    {u'H', u'H', 4, 7},    {u'I', u'I', 1, 75},   {u'J', u'J', 8, 5},
    {u'K', u'K', 10, 1},   {u'L', u'L', 2, 54},   {u'M', u'M', 2, 30},   {u'N', u'N', 1, 71},   {u'O', u'O', 1, 54},
    {u'P', u'P', 3, 30},   {u'Q', u'Q', 8, 14},   {u'R', u'R', 1, 66},   {u'S', u'S', 1, 80},   {u'T', u'T', 1, 72},
    {u'U', u'U', 1, 63},   {u'V', u'V', 5, 16},   {u'W', u'W', 10, 1},   {u'X', u'X', 10, 3},   {u'Y', u'Y', 10, 3},
    {u'Z', u'Z', 10, 1},
};

// Ç and the accented vowels have no entries. K, W and Y have no copies.
constexpr Letter kBrazilianPortuguese[] = {
    {u'A', u'A', 1, 129},  {u'B', u'B', 4, 16},   {u'C', u'C', 4, 57},   {u'D', u'D', 2, 28},   {u'E', u'E', 1, 91},
    {u'F', u'F', 4, 15},   {u'G', u'G', 3, 19},   {u'H', u'H', 4, 9},    {u'I', u'I', 1, 110},  {u'J', u'J', 10, 2},
    {u'K', u'K', 5, 0},    {u'L', u'L', 1, 46},   {u'M', u'M', 3, 35},   {u'N', u'N', 1, 58},   {u'O', u'O', 1, 117},
    {u'P', u'P', 4, 26},   {u'Q', u'Q', 10, 5},   {u'R', u'R', 1, 77},   {u'S', u'S', 1, 43},   {u'T', u'T', 1, 57},
    {u'U', u'U', 2, 31},   {u'V', u'V', 4, 9},    {u'W', u'W', 4, 0},    {u'X', u'X', 8, 4},    {u'Y', u'Y', 4, 0},
    {u'Z', u'Z', 10, 5},
};

// J, K, W and Y have no copies, whereas X, also foreign to most Italian words, has one.
constexpr Letter kItalian[] = {
    {u'A', u'A', 1, 114},  {u'B', u'B', 5, 18},   {u'C', u'C', 2, 50},   {u'D', u'D', 5, 20},   {u'E', u'E', 1, 105},
    {u'F', u'F', 5, 14},   {u'G', u'G', 8, 24},   {u'H', u'H', 8, 8},    {u'I', u'I', 1, 124},  {u'J', u'J', 10, 0},
    {u'K', u'K', 10, 0},   {u'L', u'L', 3, 36},   {u'M', u'M', 3, 36},   {u'N', u'N', 3, 60},   {u'O', u'O', 1, 82},
    {u'P', u'P', 5, 23},   {u'Q', u'Q', 10, 1},   {u'R', u'R', 2, 85},   {u'S', u'S', 2, 63},   {u'T', u'T', 2, 71},
    {u'U', u'U', 3, 18},   {u'V', u'V', 5, 19},   {u'W', u'W', 10, 0},   {u'X', u'X', 10, 1},   {u'Y', u'Y', 10, 0},
    {u'Z', u'Z', 8, 17},
};

// The codes follow the order of the alphabet and not the sound: C shows В and H shows З. After Z
// they go on with a to h, so the case of a code matters. Ё has no entry, which leaves 32 letters,
// and Ъ has no copies. Even where a display letter looks Latin, it is the Cyrillic character.
constexpr Letter kRussian[] = {
    {u'A', u'А', 1, 79},   {u'B', u'Б', 3, 16},   {u'C', u'В', 1, 51},   {u'D', u'Г', 3, 16},   {u'E', u'Д', 2, 23},
    {u'F', u'Е', 1, 81},   {u'G', u'Ж', 3, 7},    {u'H', u'З', 5, 19},   {u'I', u'И', 5, 74},   {u'J', u'Й', 1, 20},
    {u'K', u'К', 4, 29},   {u'L', u'Л', 2, 38},   {u'M', u'М', 2, 32},   {u'N', u'Н', 2, 55},   {u'O', u'О', 1, 84},
    {u'P', u'П', 1, 35},   {u'R', u'Р', 2, 54},   {u'S', u'С', 1, 55},   {u'T', u'Т', 1, 53},   {u'U', u'У', 1, 27},
    {u'V', u'Ф', 2, 3},    {u'X', u'Х', 10, 9},   {u'Y', u'Ц', 5, 4},    {u'Z', u'Ч', 5, 10},   {u'a', u'Ш', 8, 26},
    {u'b', u'Щ', 10, 8},   {u'c', u'Ъ', 10, 0},   {u'd', u'Ы', 4, 20},   {u'e', u'Ь', 3, 21},   {u'f', u'Э', 8, 1},
    {u'g', u'Ю', 8, 9},    {u'h', u'Я', 3, 27},
};

constexpr Letter kTurkish[] = {
    {u'A', u'A', 1, 115},  {u'B', u'B', 3, 11},   {u'C', u'C', 4, 19},   {u'c', u'Ç', 4, 8},    {u'D', u'D', 3, 39},
    {u'E', u'E', 1, 87},   {u'F', u'F', 7, 6},    {u'G', u'G', 5, 7},    {u'g', u'Ğ', 8, 10},   {u'H', u'H', 5, 8},
    {u'I', u'I', 2, 69},   {u'i', u'İ', 1, 74},   {u'J', u'J', 10, 1},   {u'K', u'K', 1, 43},   {u'L', u'L', 1, 75},
    {u'M', u'M', 2, 54},   {u'N', u'N', 1, 65},   {u'O', u'O', 2, 17},   {u'o', u'Ö', 7, 4},    {u'P', u'P', 5, 7},
    {u'R', u'R', 1, 62},   {u'S', u'S', 2, 33},   {u's', u'Ş', 4, 26},   {u'T', u'T', 1, 45},   {u'U', u'U', 2, 28},
    {u'u', u'Ü', 3, 14},   {u'V', u'V', 7, 6},    {u'Y', u'Y', 3, 34},   {u'Z', u'Z', 4, 19},
};

// The rows follow the Greek alphabet, but codes can mislead: H shows Θ, while the Η that looks
// like it has the code G, and P shows Π while Ρ has R. Ξ takes the lowercase e, which must not be
// mixed up with E for Ε.
constexpr Letter kGreek[] = {
    {u'A', u'Α', 1, 116},  {u'B', u'Β', 8, 8},    {u'C', u'Γ', 4, 17},   {u'D', u'Δ', 4, 15},   {u'E', u'Ε', 1, 89},
    {u'F', u'Ζ', 10, 10},  {u'G', u'Η', 1, 29},   {u'H', u'Θ', 10, 11},  {u'I', u'Ι', 1, 83},   {u'K', u'Κ', 2, 42},
    {u'L', u'Λ', 3, 31},   {u'M', u'Μ', 3, 41},   {u'N', u'Ν', 1, 64},   {u'e', u'Ξ', 10, 7},   {u'O', u'Ο', 1, 96},
    {u'P', u'Π', 2, 33},   {u'R', u'Ρ', 2, 49},   {u'S', u'Σ', 1, 80},   {u'T', u'Τ', 1, 69},   {u'U', u'Υ', 2, 48},
    {u'V', u'Φ', 8, 12},   {u'X', u'Χ', 8, 10},   {u'Y', u'Ψ', 10, 2},   {u'Z', u'Ω', 3, 27},
};
// clang-format on

struct LanguageRow {
    std::string_view name;
    // Not always equal to the name: Brazilian Portuguese has "Portuguese (BR)" here.
    std::string_view localizationKey;
    std::span<const Letter> letters;
};

// The enumerator's number is the index, so the rows must stand in the order of Language: German is
// 5 and has the sixth row. A row too many does not compile, but one too few would leave the last
// row empty without an error.
constexpr std::array<LanguageRow, kLanguages.size()> kLanguageRows{{
    {"English", "English", kEnglish},
    {"Norwegian", "Norwegian", kNorwegian},
    {"Dutch", "Dutch", kDutch},
    {"Danish", "Danish", kDanish},
    {"Swedish", "Swedish", kSwedish},
    {"German", "German", kGerman},
    {"Spanish", "DICTIONARY_LANGUAGE_SPANISH", kSpanish},
    {"French", "French", kFrench},
    {"BrazilianPortuguese", "Portuguese (BR)", kBrazilianPortuguese},
    {"Italian", "DICTIONARY_LANGUAGE_ITALIAN", kItalian},
    {"Russian", "DICTIONARY_LANGUAGE_RUSSIAN", kRussian},
    {"Turkish", "DICTIONARY_LANGUAGE_TURKISH", kTurkish},
    {"Greek", "DICTIONARY_LANGUAGE_GREEK", kGreek},
}};

// Empty until SetLocalizer is called. No lock guards it, so setting it must not overlap with a
// lookup on another thread.
Localizer s_localizer;

const LanguageRow& RowOf(Language language)
{
    // The detour through the index catches numbers that were cast to Language unchecked: 13 would
    // lie past the last row and gives English instead.
    return kLanguageRows[static_cast<std::size_t>(LanguageForIndex(static_cast<int>(language)))];
}

} // namespace

std::span<const Letter> Letters(Language language)
{
    return RowOf(language).letters;
}

const Letter* FindLetter(Language language, char16_t code)
{
    const auto letters = Letters(language);
    // Compares codes exactly, not display letters: the Russian В is found under C, and a lowercase
    // a finds nothing in English.
    const auto found = std::ranges::find(letters, code, &Letter::code);
    // The end must not be dereferenced, so a miss is sorted out first. A hit points into the
    // constant table and must not be freed.
    return found == letters.end() ? nullptr : &*found;
}

std::string_view NameOf(Language language)
{
    return RowOf(language).name;
}

std::string_view GetLanguageKeyForIndex(int index)
{
    // Index 8 gives "Portuguese (BR)"; -1 and 13 both give "English".
    return RowOf(LanguageForIndex(index)).localizationKey;
}

std::string GetLanguageStringForIndex(int index)
{
    const std::string_view key = GetLanguageKeyForIndex(index);
    // Calling an empty std::function would throw std::bad_function_call, hence the test. The key
    // is copied into a string of its own.
    return s_localizer ? s_localizer(key) : std::string(key);
}

void SetLocalizer(Localizer localizer)
{
    // Replaces the earlier localizer; an empty function turns translation off again.
    s_localizer = std::move(localizer);
}

} // namespace Vorlex::BoardConstants
