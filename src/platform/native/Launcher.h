#pragma once

#include "platform/engine/Role.h"

#include <QString>

#include <optional>

namespace Platform {

/// What starts an installed app.
struct LaunchIntent {
    QString packageName;
};

/// Hands the player over to other apps.
class Launcher : public Engine::Role<Launcher> {
public:
    /// None when the package is not installed. Throws when the lookup fails.
    [[nodiscard]] virtual std::optional<LaunchIntent> GetLaunchIntentForPackage(const QString& packageName) const = 0;
    virtual void StartActivity(const LaunchIntent& intent) = 0;

    /// Opens a web page, a store page, or a "mailto:" or "sms:" address.
    virtual void OpenUrl(const QString& url) = 0;

    /// Lets the player pick an app to send a text with; a mail app takes the subject too.
    virtual void ShareText(const QString& chooserTitle, const QString& text, const QString& subject = {}) = 0;
};

} // namespace Platform
