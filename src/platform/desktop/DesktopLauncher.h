#pragma once

#include "platform/native/Launcher.h"

#include <QStringList>

namespace Platform {

/// Shows what the device would open, and opens nothing.
class DesktopLauncher : public Launcher {
public:
    std::optional<LaunchIntent> GetLaunchIntentForPackage(const QString& packageName) const override;
    void StartActivity(const LaunchIntent& intent) override;
    void OpenUrl(const QString& url) override;
    void ShareText(const QString& chooserTitle, const QString& text, const QString& subject = {}) override;

    /// Tests install other apps here.
    QStringList installedPackages;
    /// Every link asked for, as it was given.
    QStringList openedUrls;
};

} // namespace Platform
