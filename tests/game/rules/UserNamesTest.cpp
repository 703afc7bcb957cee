#include "game/rules/UserNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Vorlex {
namespace {

using UserNames::AreLookAlikes;
using UserNames::CaselessKey;
using UserNames::Check;
using UserNames::IsAllowed;
using UserNames::Refusal;
using UserNames::Tidied;
using UserNames::WithNumber;

struct Spellings {
    const char* one;
    const char* other;
};

/// The same name, as a player may type it in each of the game's languages.
TEST(UserNames, MatchWithoutRegardToCaseInEveryScriptOfTheGame)
{
    const Spellings same[] = {
        {"Lucía_Peña", "lucía_peña"},   // Spanish, with a precomposed and a decomposed accent below
        {"LUCÍA", "luci\u0301a"},       //
        {"Ærø Ødegård", "ærø ødegÅrd"}, // Danish and Norwegian
        {"ÅSA ÖBERG", "åsa öberg"},     // Swedish
        {"Straße", "STRASSE"},          // German
        {"ÇA VA", "ça va"},             // French
        {"JOÃO", "joão"},               // Portuguese
        {"IJsbrand", "ijsbrand"},       // Dutch
        {"Борис", "борис"},             // Russian
        {"ЁЛКА", "ёлка"},               //
        {"ΟΔΥΣΣΕΑΣ", "Οδυσσέας"},       // Greek: final sigma, and the accent that capitals drop
        {"ΜΑΪΟΣ", "Μάιος"},             //  the diaeresis that a dropped accent leaves
        {"ΆΝΝΑ", "άννα"},               //
        {"İSTANBUL", "istanbul"},       // Turkish: dotted capital, dotless small
        {"IŞIK", "ışık"},               //
        {"Işık", "IŞIK"},               //
    };
    for (const auto& [one, other] : same)
        EXPECT_EQ(CaselessKey(one), CaselessKey(other)) << one << " and " << other;

    const Spellings different[] = {
        {"Lucia", "Lucía"}, {"Борис", "Борис1"}, {"ΑΝΝΑ", "ΑΝΝΕ"}, {"Ørn", "Orn"}, {"Ann", "Ann "},
    };
    for (const auto& [one, other] : different)
        EXPECT_NE(CaselessKey(one), CaselessKey(other)) << one << " and " << other;
}

TEST(UserNames, AllowWhatTheFormLetsBeTypedAndNothingThatHidesOrBreaksALine)
{
    for (const char* name :
         {"Ann", "Lucía_Peña", "Борис", "Οδυσσέας", "ışık", "a-b.c!", "€$ + = ~", "ＡＢＣ", "1\u00A02"})
        EXPECT_TRUE(IsAllowed(name)) << name;

    const std::string refused[] = {
        std::string("A\0B", 3),
        "A\nB",
        "A\rB",
        "A\tB",
        "A\u0085B",           // next line
        "A\u2028B",           // line separator
        "Ann\u202E",          // direction override
        "Ann\u2066",          // direction isolate
        "A\u200BB",           // zero-width space
        "A\uFEFFB",           // zero-width no-break space
        "\u3164",             // Hangul filler
        "\uFFA0",             // halfwidth Hangul filler
        "\u115F\u1160x",      // Hangul choseong and jungseong fillers
        "\u2800\u2800\u2800", // blank Braille pattern
        "e\u0301",            // a combining mark, which the form takes as a character of its own
        "Ann😀",               // beyond one UTF-16 unit
        "Ann\u26BD",          // pictographs of one unit
        "\u263A",             //
        "\u00BD",             // another number
        "\uE000",             // private use
        "A\xC3",              // cut short
        "A\xED\xA0\x80",      // a surrogate written out
    };
    for (const std::string& name : refused)
        EXPECT_EQ(Check(name), Refusal::Characters) << testing::PrintToString(name);
}

/// Ordinary names of each of the game's languages, which none of the rules may catch.
TEST(UserNames, AcceptTheNamesOfEveryLanguageOfTheGame)
{
    for (const char* name : {
             "Ann",         "Bob_99",        "J. R. Smith", "Zoë (3)",        // English
             "Ørjan",       "Søren Ærø",     "Åsa-Britt",                     // Norwegian, Danish, Swedish
             "Jürgen Groß", "STRASSE",                                        // German
             "François",    "Hélène d'Arcy", "Œdipe",                         // French
             "IJsbrand",    "Lucía_Peña",    "Niccolò",     "João Conceição", // Dutch, Spanish, Italian, Portuguese
             "Николай",     "Ёлка2000",                                       // Russian
             "İsmail",      "ışık",          "Çağrı Şen",                     // Turkish
             "Οδυσσέας",    "ΜΑΪΟΣ",         "Νίκος_99",    "Ἀθηνᾶ",          // Greek, with accents and breathings
             "ＡＢＣ１",    "東京Tokyo", // full-width forms, and a mix that Japanese writes
         })
        EXPECT_EQ(Check(name), Refusal::None) << name;
}

TEST(UserNames, RefuseANameThatShowsAsBlankOrHidesASpaceOrMixesScripts)
{
    const std::pair<std::string, Refusal> refused[] = {
        {"", Refusal::Blank},
        {" ", Refusal::Blank},
        {"\u3000", Refusal::Blank},
        {"\u00A0\u2003", Refusal::Blank},
        {"admin\u3000", Refusal::SpaceAtEdge},
        {"admin\u2003", Refusal::SpaceAtEdge},
        {" lead", Refusal::SpaceAtEdge},
        {"trail ", Refusal::SpaceAtEdge},
        {"\u00A0Ann", Refusal::SpaceAtEdge},
        {"\u0430dmin", Refusal::MixedScripts}, // a Cyrillic а
        {"Nik\u043E\u043B\u0430\u0439", Refusal::MixedScripts},
        {"Ivan_Борис", Refusal::MixedScripts},
        {"Αlpha", Refusal::MixedScripts},     // a Greek capital alpha
        {"ＡＢＣ１2", Refusal::MixedScripts}, // digits of two systems
    };
    for (const auto& [name, refusal] : refused)
        EXPECT_EQ(Check(name), refusal) << testing::PrintToString(name);
}

TEST(UserNames, ANameThatPassesForAnotherInAScriptThatLooksAlikeIsALookAlike)
{
    const Spellings alike[] = {
        {"admin", "ADMIN"},            // case alone
        {"ace", "\u0430\u0441\u0435"}, // all Cyrillic
        {"ACE", "\u0430\u0441\u0435"}, //  and in another case
        {"Bill", "BiII"},              // capital I for small l
        {"Owls", "0wls"},              // a zero for an O
        {"Παρης", "ΠΑΡΗΣ"},            // Greek, with the caseless key's rules
        {"Işık", "IŞIK"},              // Turkish
    };
    for (const auto& [one, other] : alike)
        EXPECT_TRUE(AreLookAlikes(one, other)) << one << " and " << other;

    const Spellings distinct[] = {{"Ann", "Anne"}, {"Lucia", "Lucía"}, {"Ann2", "Ann3"}, {"Борис", "Boris"}};
    for (const auto& [one, other] : distinct)
        EXPECT_FALSE(AreLookAlikes(one, other)) << one << " and " << other;
}

TEST(UserNames, TidyingKeepsWhatTheFormWouldHaveTaken)
{
    EXPECT_EQ(Tidied("😀 Anna\u26BD "), "Anna");
    EXPECT_EQ(Tidied("\u3164\u200B"), "");
    EXPECT_EQ(Tidied("Anna Maria"), "Anna Maria");
}

TEST(UserNames, ANumberedNameFitsItsRoomAndKeepsToTheDigitsOfTheName)
{
    EXPECT_EQ(WithNumber("Ann", 2, 128), "Ann2");
    EXPECT_EQ(WithNumber("ＡＢＣ１", 12, 128), "ＡＢＣ１１２");
    EXPECT_EQ(WithNumber(std::string(128, 'a'), 10, 128), std::string(126, 'a') + "10");
    // Two bytes a letter: the cut falls between letters, never inside one.
    const std::string greek = [] {
        std::string text;
        for (int count = 0; count < 64; ++count)
            text += "λ";
        return text;
    }();
    const std::string numbered = WithNumber(greek, 2, 128);
    EXPECT_EQ(numbered, greek.substr(0, 126) + "2");
    EXPECT_TRUE(IsAllowed(numbered));
}

} // namespace
} // namespace Vorlex
