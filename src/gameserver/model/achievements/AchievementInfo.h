#pragma once

#include "connector/json/Record.h"
#include "gameserver/model/achievements/GameAchievement.h"

namespace Vantorra {

/// How one kind of achievement is shown. Its icons are pictures.
struct AchievementInfo {
    GameAchievement achivement = GameAchievement::Unknown;
    QString name; ///< The kind, as the asset spells it.
    QString icon;
    QString disabledIcon; ///< `icon` unless the asset names another.
    QString iconBig;      ///< Likewise.
    QString color;        ///< "#RRGGBB", behind the icon of a completed kind.
    QString title;        ///< A localization key.
    QString description;  ///< A localization key; for a kind of several levels, that of a format.

    void OnRead()
    {
        achivement = GameAchievementNamed(name).value_or(GameAchievement::Unknown);
        if (disabledIcon.isEmpty())
            disabledIcon = icon;
        if (iconBig.isEmpty())
            iconBig = icon;
    }

    TESSARO_FIELDS(name, icon, disabledIcon, iconBig, color, title, description)
};

/// The asset that describes all kinds.
struct AchievementInfoData {
    static constexpr char kResourceName[] = "AchievementData";

    std::vector<AchievementInfo> achievementInfo;

    TESSARO_FIELDS(achievementInfo)
};

} // namespace Vantorra
