#pragma once

#include "connector/messages/Request.h"

namespace TessaroConnector {

struct RequestRegisterEvents : Request<Response> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/events",
        .description = "Register gui events. [GuiStartup, GuiShown, GuiInteraction, GuiLeft, GuiError]",
        .persisted = true,
    };
    OptionalText header;  ///< The names of the columns, separated by commas.
    List<QString> events; ///< One line of those columns for each event.

    TESSARO_REQUEST(RequestRegisterEvents, header, events)
};

/// The event's values travel as tracking variables.
struct RequestRegisterCustomEvent : Request<Response> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/registerCustomEvent",
        .description = "Registers an custom event with the specified eventName, should be used with tracks.",
        .persisted = true,
    };
    OptionalText eventName;

    TESSARO_REQUEST(RequestRegisterCustomEvent, eventName)
};

} // namespace TessaroConnector
