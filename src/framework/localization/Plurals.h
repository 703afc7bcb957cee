#pragma once

#include "game/rules/BoardConstants.h"

#include <QString>

#include <optional>

namespace Framewell {

/// The forms a counted text takes, as the tables name them: each language uses some of them, by its own rules.
enum class PluralCategory { One, Few, Many, Other };

/// The category that a whole number takes in a language: "1 word" but "0 words" in English, "0 partie" in French,
/// "21 слово", "22 слова", "25 слов" in Russian. A negative number takes the category of its size.
[[nodiscard]] PluralCategory PluralCategoryOf(Vorlex::BoardConstants::Language language, qint64 count);

/// "one", "few", "many" or "other", as a table's `quantity` writes it.
[[nodiscard]] QString PluralCategoryName(PluralCategory category);
[[nodiscard]] std::optional<PluralCategory> PluralCategoryNamed(const QString& name);

} // namespace Framewell
