#pragma once

#include "platform/engine/controls/Label.h"

namespace Framewell::EmojiTextExtension {

/// Shows what a player wrote: literally, with its emoji as pictures, and without the emoji-like characters that there
/// is no picture for.
void DoEmojiText(Engine::Label* text, const QString& content);

} // namespace Framewell::EmojiTextExtension
