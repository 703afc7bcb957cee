#pragma once

#include "platform/engine/time/Clock.h"

namespace Engine {

/// Moves the clock on and runs one frame. The real frame loop and the tests both come through here.
void RunFrame(Seconds elapsed);

} // namespace Engine
