/*
 * Turns words into tile bytes through a table indexed by character. The constructor first enters
 * the language's own letters, then the substitutions of that language, then the common ones; the
 * first spelling stays, so this order decides how an accent is treated. Fold only reads the table
 * and gives up at the first character without a spelling, which is how an inner capital or an
 * apostrophe drops a word.
 */
#include "tools/dictionaries/LetterFolding.h"

#include "game/rules/Encoding.h"
#include "game/rules/board/Grid.h"

#include <span>

namespace Vorlex::Dictionaries {
namespace {

using BoardConstants::Language;

// Counted in tiles, not characters: a German ö alone makes two, OE.
constexpr std::size_t kShortestWord = 2;
/// Latin, Greek and Cyrillic all lie below this.
constexpr std::size_t kCharacterLimit = 0x500;
/// From a capital to its small letter, in ISO-8859-1, Greek and Cyrillic alike.
constexpr char16_t kCaseDistance = 0x20;

// Consulted for letters with a tile; a substituted character takes the flag from its replacement.
constexpr std::u16string_view kVowels = u"aeiouyåäöæøüıаеиоуыэюяαεηιουω";
constexpr std::u16string_view kGermanCapitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ";

// Each of the characters, on its own, gets the whole replacement.
struct Substitution {
    std::u16string_view characters;
    std::u16string_view replacement;
};

// Without these entries the common list would turn ä into a, and blåbär would lose its Æ.
constexpr Substitution kDanishAndNorwegian[] = {{u"ä", u"æ"}, {u"ö", u"ø"}};
constexpr Substitution kSwedish[] = {{u"æ", u"ä"}, {u"ø", u"ö"}};
constexpr Substitution kGerman[] = {{u"ä", u"ae"}, {u"ö", u"oe"}, {u"ü", u"ue"}, {u"ß", u"ss"}};
constexpr Substitution kEveryLanguage[] = {
    {u"àáâãäåā", u"a"}, {u"çćč", u"c"}, {u"èéêëē", u"e"}, {u"ìíîïī", u"i"}, {u"ñń", u"n"}, {u"òóôõöøōő", u"o"},
    {u"ř", u"r"},       {u"šś", u"s"},  {u"ùúûüū", u"u"}, {u"ýÿ", u"y"},    {u"ž", u"z"},  {u"œ", u"oe"},
    {u"æ", u"ae"},      {u"ё", u"е"},   {u"ά", u"α"},     {u"έ", u"ε"},     {u"ή", u"η"},  {u"ίϊΐ", u"ι"},
    {u"ό", u"ο"},       {u"ύϋΰ", u"υ"}, {u"ώ", u"ω"},     {u"ς", u"σ"},
};

std::span<const Substitution> OwnSubstitutions(Language language)
{
    switch (language) {
    case Language::Danish:
    case Language::Norwegian:
        return kDanishAndNorwegian;
    case Language::Swedish:
        return kSwedish;
    case Language::German:
        return kGerman;
    default:
        return {};
    }
}

char16_t SmallLetter(Language language, char16_t capital)
{
    constexpr std::u16string_view kTurkishCapitals = u"IİĞŞ";
    constexpr std::u16string_view kTurkishSmall = u"ıiğş";
    const std::size_t position = kTurkishCapitals.find(capital);
    if (language == Language::Turkish && position != std::u16string_view::npos)
        return kTurkishSmall[position];
    return capital + kCaseDistance;
}

bool Contains(std::u16string_view characters, char16_t character)
{
    return characters.find(character) != std::u16string_view::npos;
}

} // namespace

LetterFolding::LetterFolding(Language language)
    : m_capitalisesNouns(language == Language::German)
    , m_spellings(kCharacterLimit)
{
    for (const BoardConstants::Letter& letter : BoardConstants::Letters(language)) {
        const char16_t small = SmallLetter(language, letter.display);
        m_spellings.at(small) = {{static_cast<char>(DictionaryLetter(letter.code))}, Contains(kVowels, small)};
    }
    for (const auto& [characters, replacement] : OwnSubstitutions(language))
        Substitute(characters, replacement);
    for (const auto& [characters, replacement] : kEveryLanguage)
        Substitute(characters, replacement);
}

/// A character keeps the spelling that it got first, so a letter with a tile of its own keeps its accent.
void LetterFolding::Substitute(std::u16string_view characters, std::u16string_view replacement)
{
    Spelling spelling;
    for (const char16_t letter : replacement) {
        const Spelling& part = m_spellings.at(letter);
        // One letter without a tile voids the whole substitution: where o has none, œ stays
        // unspelled and Fold drops its word.
        if (part.bytes.empty())
            return;
        spelling.bytes += part.bytes;
        spelling.hasVowel |= part.hasVowel;
    }
    for (const char16_t character : characters) {
        if (m_spellings.at(character).bytes.empty())
            m_spellings[character] = spelling;
    }
}

std::optional<FoldedWord> LetterFolding::Fold(std::string_view utf8) const
{
    FoldedWord word{};
    std::size_t length = 0;
    bool hasVowel = false;
    while (!utf8.empty()) {
        char16_t character = Encoding::TakeCharacter(utf8);
        // A spelling that gets past the checks below has at least one byte, so length is 0 only at
        // the first character. Größe is read as größe, while the H of GmbH stays a capital.
        if (length == 0 && m_capitalisesNouns && Contains(kGermanCapitals, character))
            character += kCaseDistance;
        if (character >= m_spellings.size())
            return std::nullopt;

        const Spelling& spelling = m_spellings[character];
        // Checked before writing: with 15 tiles placed, ß as SS would need 17. A word of exactly
        // 16 fills the array and has no zero after it.
        if (spelling.bytes.empty() || length + spelling.bytes.size() > word.size())
            return std::nullopt;
        for (const char byte : spelling.bytes)
            word[length++] = static_cast<std::uint8_t>(byte);
        hasVowel |= spelling.hasVowel;
    }
    // Empty input ends here too, with length 0.
    if (length < kShortestWord || !hasVowel)
        return std::nullopt;
    return word;
}

} // namespace Vorlex::Dictionaries
