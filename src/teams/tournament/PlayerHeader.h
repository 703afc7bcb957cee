#pragma once

#include "platform/engine/controls/Label.h"

#include <memory>

namespace TessaroConnector {
struct User;
}

namespace Vorlex {

class ToggleUserImage;

/// A person's name as the tournament's screens show it: in capitals, with its emoji as pictures. None shows nothing.
void ShowUpperCaseName(Engine::Label* label, const std::shared_ptr<const TessaroConnector::User>& user);

/// The logged-in player's name, picture and level at the head of a screen.
void ShowPlayerHeader(Engine::Label* username, ToggleUserImage* avatar, Engine::Label* level);

} // namespace Vorlex
