#include "platform/desktop/DesktopLauncher.h"

#include "platform/desktop/SimulatedSheet.h"

namespace Platform {
namespace {

void ShowNotice(const QString& title, const QString& body)
{
    SimulatedSheet::Show({.title = title, .body = body, .cancel = "Close"}, nullptr);
}

} // namespace

std::optional<LaunchIntent> DesktopLauncher::GetLaunchIntentForPackage(const QString& packageName) const
{
    return installedPackages.contains(packageName) ? std::optional(LaunchIntent{packageName}) : std::nullopt;
}

void DesktopLauncher::StartActivity(const LaunchIntent& intent)
{
    ShowNotice("Open app", intent.packageName);
}

void DesktopLauncher::OpenUrl(const QString& url)
{
    openedUrls.push_back(url);
    // As it is opened, so that the sheet shows what a browser or a mail app would get.
    ShowNotice("Open link", url);
}

void DesktopLauncher::ShareText(const QString& chooserTitle, const QString& text, const QString& subject)
{
    ShowNotice(subject.isEmpty() ? chooserTitle : subject, text);
}

} // namespace Platform
