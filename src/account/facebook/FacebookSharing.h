#pragma once

#include <QString>

namespace Vorlex {

/// Posts to the social network.
class FacebookSharing {
public:
    // TODO: open the share dialog.
    static void PostBestWordOnFBWall(const QString& /*bestWord*/, int /*nbrOfWords*/) { }
};

} // namespace Vorlex
