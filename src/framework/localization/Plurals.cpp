/*
 * Picks the plural form of a count from its size and the language's rule, and converts between the
 * categories and their names in the tables.
 */
#include "framework/localization/Plurals.h"

#include <array>

namespace Framewell {

using Language = Vorlex::BoardConstants::Language;

namespace {

// In the order of the enumeration, since both conversions below use a category's numeric value as
// the index here.
constexpr std::array kNames{"one", "few", "many", "other"};

/// French, Spanish, Italian and Portuguese say "de" between a round million and its noun ("1.000.000 de partidas").
[[nodiscard]] bool IsAWholeMillion(quint64 count)
{
    // Zero is ruled out first because its remainder is 0 too: without that, Spanish would give 0
    // the form Many instead of Other.
    return count != 0 && count % 1'000'000 == 0;
}

} // namespace

PluralCategory PluralCategoryOf(Language language, qint64 count)
{
    // The size in unsigned arithmetic, which holds that of the lowest number too.
    const quint64 n = count < 0 ? 0 - quint64(count) : quint64(count);
    switch (language) {
    case Language::Russian: {
        const quint64 lastDigit = n % 10;
        const quint64 lastTwo = n % 100;
        // The last two digits take out the teens: 21 is One but 11 is Many, and 22 is Few but 12
        // is Many.
        if (lastDigit == 1 && lastTwo != 11)
            return PluralCategory::One;
        if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14))
            return PluralCategory::Few;
        return PluralCategory::Many;
    }
    case Language::French:
    case Language::BrazilianPortuguese:
        // Here 0 joins 1 in One, while Spanish and Italian below give it Other.
        if (n <= 1)
            return PluralCategory::One;
        return IsAWholeMillion(n) ? PluralCategory::Many : PluralCategory::Other;
    case Language::Spanish:
    case Language::Italian:
        if (n == 1)
            return PluralCategory::One;
        return IsAWholeMillion(n) ? PluralCategory::Many : PluralCategory::Other;
    default:
        return n == 1 ? PluralCategory::One : PluralCategory::Other;
    }
}

QString PluralCategoryName(PluralCategory category)
{
    return kNames.at(std::size_t(category));
}

std::optional<PluralCategory> PluralCategoryNamed(const QString& name)
{
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (name == kNames[index])
            return PluralCategory(index);
    }
    return std::nullopt;
}

} // namespace Framewell
