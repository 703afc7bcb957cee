#pragma once

#include "platform/native/Keyboard.h"

namespace Platform {

/// The computer's own keyboard. Showing and hiding concern only the desktop's on-screen keyboard, where it has one.
class DesktopKeyboard : public Keyboard {
public:
    bool isPhysical() const override { return true; }
    bool isVisible() const override;
    void showKeyboard(const QString& type, int characterLimit, const QString& text, const QString& objectName,
                      const QString& textMethod, const QString& sendMethod) override;
    void hideKeyboard() override;
};

} // namespace Platform
