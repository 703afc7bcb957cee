#pragma once

#include "gameserver/model/ConnectorTypes.h"

namespace Vantorra {

/// The summary of a user's team. The user is in one when its id is above 0.
struct TeamDetails {
    qint64 teamId = 0;
    OptionalText name;
    int icon = 0; ///< The shirt's id.
    int division = 0;

    TESSARO_FIELDS(teamId, name, icon, division)
};

} // namespace Vantorra
