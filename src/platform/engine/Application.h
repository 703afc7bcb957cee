#pragma once

#include "platform/engine/Event.h"

/// The running program as a whole.
namespace Engine::Application {

/// Raised with false when the player leaves the app and with true on their return.
[[nodiscard]] Event<bool>& OnFocusChanged();

/// Raised once before the app ends, while the scene is still whole.
[[nodiscard]] Event<>& OnQuit();

/// Asks for the app to end after this frame.
void Quit();
[[nodiscard]] bool IsQuitRequested();

} // namespace Engine::Application
