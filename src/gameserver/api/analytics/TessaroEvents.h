#pragma once

#include "gameserver/api/Methods.h"

namespace Vantorra {

/// What happened in the user interface.
enum class Event { GuiStart = 4000, GuiShown = 4001, GuiInteraction = 4002, GuiLeft = 4003, GuiError = 4009 };

/// Sends analytics events. They wait for a login and for the network, and survive a restart.
class TessaroEvents : public Methods {
public:
    /// Not logged by development builds. The texts go unescaped into a comma-separated line.
    static void LogEvent(Event eventId, const QString& screen, const QString& element = {}, const QString& value = {});

    static void LogEvent2(const QString& eventName, const TessaroConnector::TrackVars& trackVars);
};

} // namespace Vantorra
