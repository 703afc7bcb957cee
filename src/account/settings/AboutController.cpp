/*
 * Fills in the version name each time the about screen shows, and opens the product's web pages
 * through the launcher, with the addresses taken from ProductLinks and the version from the
 * device.
 */
#include "account/settings/AboutController.h"

#include "account/links/ProductLinks.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Device.h"
#include "platform/native/Launcher.h"

namespace Vorlex {

void AboutController::OnWillShow()
{
    m_versionText->SetText(Framewell::Localize("Version X", Platform::Device::Get().AppVersionName()));
}

void AboutController::OpenHomepage()
{
    Engine::Shielded([&] { Platform::Launcher::Get().OpenUrl(ProductLinks::HomePage()); });
}

void AboutController::OpenFacebookPage()
{
    Engine::Shielded([&] { Platform::Launcher::Get().OpenUrl(ProductLinks::SocialPage()); });
}

} // namespace Vorlex
