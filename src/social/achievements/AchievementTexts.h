#pragma once

#include "gameserver/model/achievements/Achievement.h"
#include "gameserver/model/achievements/AchievementInfo.h"

namespace Vorlex {

/// The texts that the list and the details show of an achievement's levels.
class AchievementTexts {
public:
    AchievementTexts() = delete;

    /// The translated description, filled in for `level` of a kind.
    [[nodiscard]] static QString LevelText(const Vantorra::AchievementInfo& info, Vantorra::GameAchievement kind,
                                           const Vantorra::Achievement& level);
    /// The translated title in capitals.
    [[nodiscard]] static QString Title(const Vantorra::AchievementInfo& info);
    /// The title followed by the level as a roman numeral; the title alone for a level that has none.
    [[nodiscard]] static QString TitleWithLevel(const Vantorra::AchievementInfo& info, int level);
    /// Throws std::out_of_range outside 0 to 5, for which there is the empty text.
    [[nodiscard]] static QString ToRoman(int number);
};

} // namespace Vorlex
