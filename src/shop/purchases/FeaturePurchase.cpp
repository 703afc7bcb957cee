/*
 * Looks up the feature's product and queues it by name with the purchase assistant, which is
 * started only if it accepts the order.
 */
#include "shop/purchases/FeaturePurchase.h"

#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "shop/purchases/PurchaseAssistant.h"
#include "shop/purchases/VorlexGameController.h"

namespace Vorlex::FeaturePurchase {

void Buy(Vantorra::GameFeature feature, Engine::Callback<bool> onPurchased)
{
    const auto product = Vantorra::GameConfigurationMethods::GetProductForFeature(feature);
    PurchaseAssistant* assistant = VorlexGameController::Assistant();
    // On this path onPurchased is dropped without being called.
    if (!product || !assistant)
        return;
    if (assistant->AddPurchaseOrder(product->name.value_or(""), std::move(onPurchased)))
        assistant->TryPurchase();
}

} // namespace Vorlex::FeaturePurchase
