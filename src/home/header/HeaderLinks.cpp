#include "home/header/HeaderLinks.h"

#include "account/settings/SettingsMobileController.h"
#include "shop/store/ShopViewController.h"

namespace Vorlex {

void HeaderLinks::OpenShop()
{
    ShopViewController::Open();
}

void HeaderLinks::OpenSettings()
{
    SettingsMobileController::Open();
}

} // namespace Vorlex
