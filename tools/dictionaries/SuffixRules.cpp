/*
 * Turns an affix file and word list entries into plain words. The constructor reads the affix file
 * once, filing the suffix rules by flag and noting the flags that keep a form from standing alone.
 * Expand then looks up the flags of an entry and hands the sink the stem and the forms whose rules
 * fit it. Flags on a suffix can only rule it out; they lead to no second suffix.
 */
#include "tools/dictionaries/SuffixRules.h"

#include "game/rules/Encoding.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace Vorlex::Dictionaries {
namespace {

/// What precedes the first separator, and what follows it.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator)
{
    const std::size_t position = text.find(separator);
    if (position == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

std::u16string Characters(std::string_view utf8)
{
    std::u16string characters;
    while (!utf8.empty())
        characters += Encoding::TakeCharacter(utf8);
    return characters;
}

// A lone 0 stands for no text: as a strip it removes nothing, as an append it adds nothing.
std::string AffixText(std::string_view field)
{
    return std::string(field == "0" ? "" : field);
}

bool HasAny(std::u16string_view flags, std::u16string_view wanted)
{
    return flags.find_first_of(wanted) != std::u16string_view::npos;
}

} // namespace

SuffixRules::SuffixRules(std::istream& affixFile)
{
    // Order matters: FLAG must come before the flags it governs, and the FORBIDDENWORD,
    // ONLYINCOMPOUND and NEEDAFFIX lines before the SFX rules they rule out.
    for (std::string line; std::getline(affixFile, line);) {
        std::istringstream fields(line);
        std::string keyword;
        std::string value;
        fields >> keyword;
        if (keyword == "SFX")
            AddRule(fields);
        else if (keyword == "FLAG" && fields >> value)
            m_hasNumericFlags = value == "num";
        else if ((keyword == "FORBIDDENWORD" || keyword == "ONLYINCOMPOUND") && fields >> value)
            m_neverAloneFlags += ParseFlags(value);
        else if (keyword == "NEEDAFFIX" && fields >> value)
            m_needsAffixFlags += ParseFlags(value);
    }
}

void SuffixRules::Expand(std::string_view entry, const WordSink& sink) const
{
    const auto [stem, flagText] = SplitAt(entry, '/');
    const std::u16string flags = ParseFlags(flagText);
    if (HasAny(flags, m_neverAloneFlags))
        return;
    // A stem that needs an affix is held back, but its suffixed forms still follow.
    if (!HasAny(flags, m_needsAffixFlags))
        sink(stem);

    for (const char16_t flag : flags) {
        const auto rules = m_rules.find(flag);
        if (rules == m_rules.end())
            continue;
        // Strip is cut in bytes, which fits because AppliesTo has matched it at the end: "try"
        // less "y" plus "ies" gives "tries".
        for (const Rule& rule : rules->second) {
            if (rule.AppliesTo(stem))
                sink(std::string(stem.substr(0, stem.size() - rule.strip.size())) + rule.append);
        }
    }
}

bool SuffixRules::Rule::AppliesTo(std::string_view stem) const
{
    if (!stem.ends_with(strip))
        return false;
    const std::u16string letters = Characters(stem);
    const auto admits = [](const CharacterClass& position, char16_t letter) {
        // For [^aeiou] the letter r is not found and the class is negated, so both sides are true
        // and r is admitted.
        return (position.characters.find(letter) == std::u16string::npos) == position.isNegated;
    };
    // The condition is laid against the end of the word, counted in characters. The size check
    // comes first because std::equal would otherwise read past the start of a short word.
    return letters.size() >= condition.size()
        && std::equal(condition.rbegin(), condition.rend(), letters.rbegin(), admits);
}

std::vector<SuffixRules::CharacterClass> SuffixRules::ParseCondition(std::string_view text)
{
    std::vector<CharacterClass> condition;
    while (!text.empty()) {
        const char16_t character = Encoding::TakeCharacter(text);
        if (character == u'[') {
            const auto [members, rest] = SplitAt(text, ']');
            const bool isNegated = members.starts_with('^');
            condition.push_back({Characters(members.substr(isNegated ? 1 : 0)), isNegated});
            text = rest;
        } else if (character == u'.') {
            // An empty negated class excludes nothing, so it admits any character.
            condition.push_back({.isNegated = true});
        } else {
            condition.push_back({.characters = {character}});
        }
    }
    return condition;
}

void SuffixRules::AddRule(std::istream& fields)
{
    std::string flag;
    std::string strip;
    std::string affix;
    std::string condition;
    // The line that announces a flag's rules has one field less.
    if (!(fields >> flag >> strip >> affix >> condition))
        return;

    const auto [append, furtherFlags] = SplitAt(affix, '/');
    if (HasAny(ParseFlags(furtherFlags), m_neverAloneFlags + m_needsAffixFlags))
        return;
    m_rules[ParseFlags(flag).at(0)].push_back({AffixText(strip), AffixText(append), ParseCondition(condition)});
}

std::u16string SuffixRules::ParseFlags(std::string_view text) const
{
    if (!m_hasNumericFlags)
        return Characters(text);

    std::u16string flags;
    while (!text.empty()) {
        // With numeric flags "12,7" becomes two characters of value 12 and 7; std::stoi throws on
        // a part that does not start with a number.
        const auto [number, rest] = SplitAt(text, ',');
        flags += static_cast<char16_t>(std::stoi(std::string(number)));
        text = rest;
    }
    return flags;
}

} // namespace Vorlex::Dictionaries
