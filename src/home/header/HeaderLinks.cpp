/*
 * Opens the shop and the settings for the scene's bindings, with each call wrapped in Shielded.
 */
#include "home/header/HeaderLinks.h"

#include "account/settings/SettingsMobileController.h"
#include "platform/engine/Shielded.h"
#include "shop/store/ShopViewController.h"

namespace Vorlex {

void HeaderLinks::OpenShop()
{
    Engine::Shielded([&] { ShopViewController::Open(); });
}

void HeaderLinks::OpenSettings()
{
    Engine::Shielded([&] { SettingsMobileController::Open(); });
}

} // namespace Vorlex
