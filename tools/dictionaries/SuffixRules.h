#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vorlex::Dictionaries {

/// Takes one word in UTF-8.
using WordSink = std::function<void(std::string_view word)>;

/// One level of the suffix rules of a hunspell affix file in UTF-8: all that the Swedish and Turkish lists need.
class SuffixRules {
public:
    explicit SuffixRules(std::istream& affixFile);

    /// Gives every word that an entry such as "hund/AD" stands for and that may stand alone.
    void Expand(std::string_view entry, const WordSink& sink) const;

private:
    /// The characters that one position of a condition admits, or all but them.
    struct CharacterClass {
        std::u16string characters;
        bool isNegated = false;
    };

    struct Rule {
        std::string strip;
        std::string append;
        std::vector<CharacterClass> condition;

        [[nodiscard]] bool AppliesTo(std::string_view stem) const;
    };

    [[nodiscard]] static std::vector<CharacterClass> ParseCondition(std::string_view text);
    void AddRule(std::istream& fields);

    /// Flags are kept as numbers: their own, or their character's.
    [[nodiscard]] std::u16string ParseFlags(std::string_view text) const;

    bool m_hasNumericFlags = false;
    std::u16string m_neverAloneFlags;
    std::u16string m_needsAffixFlags;
    std::unordered_map<char16_t, std::vector<Rule>> m_rules;
};

} // namespace Vorlex::Dictionaries
