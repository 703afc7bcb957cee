#include "shop/purchases/FeaturePurchase.h"

#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "shop/purchases/PurchaseAssistant.h"

namespace Vorlex::FeaturePurchase {

void Buy(Vantorra::GameFeature feature, Engine::Callback<bool> onPurchased)
{
    const auto product = Vantorra::GameConfigurationMethods::GetProductForFeature(feature);
    PurchaseAssistant* assistant = PurchaseAssistant::Find();
    if (!product || !assistant)
        return;
    if (assistant->AddPurchaseOrder(product->name.value_or(""), std::move(onPurchased)))
        assistant->TryPurchase();
}

} // namespace Vorlex::FeaturePurchase
