#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "platform/engine/text/RichText.h"

#include <QString>

namespace Vorlex {

/// How the shop writes a price: the store's own text for real money, else the amount and the currency's sprite.
[[nodiscard]] Engine::RichText PriceText(const TessaroConnector::CommerceProduct& product);

/// The store's price of a product; empty while billing has not started.
[[nodiscard]] QString StorePriceOf(const QString& productName);

/// A multiplier's bonus over 1 in percent, worked out in decimal so that 1.15 gives 15. 0 for a text that is no number.
[[nodiscard]] double BonusPercent(const QString& multiplier);

} // namespace Vorlex
