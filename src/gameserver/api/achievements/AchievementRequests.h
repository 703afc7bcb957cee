/*
 * Declares the two achievement requests, each tying a server URI to the type of its answer:
 * listing yields an AchievementList, while reporting a completed level yields a single
 * Achievement. In both, the macro is given the struct's one data member.
 */
#pragma once

#include "connector/messages/Request.h"
#include "gameserver/model/achievements/Achievement.h"

namespace Vantorra {

struct RequestListAchievements : TessaroConnector::Request<AchievementList> {
    static constexpr APIAttribute kApi{
        .uri = "achievement/listAchievements",
        .description = "Lists all achievements with the player's progress",
    };
    AchievementList achievementList;

    TESSARO_REQUEST(RequestListAchievements, achievementList)
};

struct RequestReportAchievement : TessaroConnector::Request<Achievement> {
    static constexpr APIAttribute kApi{
        .uri = "achievement/reportAchievement",
        .description = "Reports a completed level of an achievement",
    };
    std::shared_ptr<Achievement> achievement;

    TESSARO_REQUEST(RequestReportAchievement, achievement)
};

} // namespace Vantorra
