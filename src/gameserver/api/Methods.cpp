/*
 * Fetches the host's client state anew on each call.
 */
#include "gameserver/api/Methods.h"

#include "gameserver/api/host/VantorraHost.h"

namespace Vantorra {

ClientState& Methods::Client()
{
    return VantorraHost::State();
}

} // namespace Vantorra
