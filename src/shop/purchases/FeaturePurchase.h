#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/Callback.h"

namespace Vorlex::FeaturePurchase {

/// Queues the purchase of the feature's catalogue product and starts buying, unless an order for it is queued already.
/// Without such a product nothing happens.
void Buy(Vantorra::GameFeature feature, Engine::Callback<bool> onPurchased);

} // namespace Vorlex::FeaturePurchase
