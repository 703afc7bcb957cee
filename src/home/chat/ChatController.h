#pragma once

#include "framework/navigation/ScreenController.h"

namespace Vorlex {

// TODO: the chat screen.
class ChatController : public Framewell::ScreenController {
public:
    void RefreshChat() { }
};

} // namespace Vorlex
