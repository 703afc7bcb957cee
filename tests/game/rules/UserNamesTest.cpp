#include "game/rules/UserNames.h"

#include <gtest/gtest.h>

namespace Vorlex {
namespace {

using UserNames::CaselessKey;
using UserNames::IsAllowed;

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
        "",
        " ",
        "\u3000",
        std::string("A\0B", 3),
        "A\nB",
        "A\rB",
        "A\tB",
        "A\u0085B",      // next line
        "A\u2028B",      // line separator
        "Ann\u202E",     // direction override
        "A\u200BB",      // zero-width space
        "A\uFEFFB",      // zero-width no-break space
        "e\u0301",       // a combining mark, which the form takes as a character of its own
        "Ann😀",          // beyond one UTF-16 unit
        "\u00BD",        // another number
        "\uE000",        // private use
        "A\xC3",         // cut short
        "A\xED\xA0\x80", // a surrogate written out
    };
    for (const std::string& name : refused)
        EXPECT_FALSE(IsAllowed(name)) << testing::PrintToString(name);
}

} // namespace
} // namespace Vorlex
