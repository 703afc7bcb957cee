#pragma once

#include "gameserver/model/achievements/Achievement.h"

#include <QString>

namespace Vorlex {

/// Posts to the social network.
class FacebookSharing {
public:
    // TODO: open the share dialog.
    static void PostBestWordOnFBWall(const QString& /*bestWord*/, int /*nbrOfWords*/) { }
    // TODO: post the link with the achievement's picture.
    static void ShareAchievementUnlocked(const Vantorra::Achievement& /*achievement*/, const QString& /*description*/,
                                         const QString& /*title*/)
    {
    }
};

} // namespace Vorlex
