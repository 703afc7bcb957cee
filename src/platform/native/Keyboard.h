#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The device's keyboard.
class Keyboard : public Engine::Role<Keyboard> {
public:
    /// Whether it has real keys. Those type straight into the focused field, and send no messages.
    [[nodiscard]] virtual bool isPhysical() const = 0;

    /// Whether a keyboard covers a part of the screen.
    [[nodiscard]] virtual bool isVisible() const = 0;

    /// Each edit comes back with the whole text as the message `textMethod` to the scene object `objectName`, and the
    /// send key as `sendMethod`. A `characterLimit` of 0 is none.
    virtual void showKeyboard(const QString& type, int characterLimit, const QString& text, const QString& objectName,
                              const QString& textMethod, const QString& sendMethod) = 0;
    virtual void hideKeyboard() = 0;
};

} // namespace Platform
