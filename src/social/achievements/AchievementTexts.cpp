/*
 * Turns achievement data into translated text. LevelText picks the numbers for a description by
 * kind, while TitleWithLevel joins the title from Title with the numeral from ToRoman and falls
 * back to the title alone.
 */
#include "social/achievements/AchievementTexts.h"

#include "framework/localization/LocalizationManager.h"

#include <stdexcept>

namespace Vorlex {

using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::GameAchievement;

QString AchievementTexts::LevelText(const Vantorra::AchievementInfo& info, GameAchievement kind,
                                    const Vantorra::Achievement& level)
{
    // Four kinds compute their number from the level and ignore the steps. Level 2 gives 45 for
    // SPEEDSTER, 2000 for DABOMB, 40 for NOLIMIT and 10 for ONFIRE.
    const int l = level.level;
    switch (kind) {
    case GameAchievement::SPEEDSTER:
        return LocalizeCount(info.description, l * 15 + 15, l * 15 + 15, l * 15 + 15);
    case GameAchievement::DABOMB:
        return LocalizeCount(info.description, l * 1000);
    case GameAchievement::NOLIMIT:
        return LocalizeCount(info.description, l * 20);
    case GameAchievement::ONFIRE:
        return LocalizeCount(info.description, l * 5);
    default:
        return LocalizeCount(info.description, level.steps);
    }
}

QString AchievementTexts::Title(const Vantorra::AchievementInfo& info)
{
    return Framewell::LocalizationManager::ToUpper(Localize(info.title));
}

QString AchievementTexts::TitleWithLevel(const Vantorra::AchievementInfo& info, int level)
{
    try {
        const QString numeral = ToRoman(level);
        // Level 0 has an empty numeral; testing for it avoids a trailing space after the title.
        return numeral.isEmpty() ? Title(info) : Title(info) + " " + numeral;
    } catch (const std::out_of_range&) {
        // A level the game does not know has no numeral; the kind is still worth showing.
        return Title(info);
    }
}

QString AchievementTexts::ToRoman(int number)
{
    if (number < 0 || number > 5)
        throw std::out_of_range("insert value between 1 and 5");
    if (number == 0)
        return {};
    // Recurses down to the empty text of 0: 3 gives "I" + "I" + "I". From 4 on this pattern no
    // longer holds, so those numerals are written out.
    if (number <= 3)
        return "I" + ToRoman(number - 1);
    return number == 4 ? "IV" : "V";
}

} // namespace Vorlex
