/*
 * Turns catalogue data into what the shop displays. A product's first price decides the form: real
 * money is looked up by product name in the billing manager, other currencies are written from the
 * catalogue. The billing text is empty until the store is ready, so a label filled before then has
 * no price.
 */
#include "shop/offers/ProductPrices.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "shop/purchases/VorlexIABManager.h"

#include <QLocale>

#include <cmath>

namespace Vorlex {
namespace {

/// Enough places for any multiplier a catalogue holds, few enough to drop the error of binary fractions.
constexpr double kDecimalPlaces = 1e6;

} // namespace

Engine::RichText PriceText(const TessaroConnector::CommerceProduct& product)
{
    if (product.prices.empty())
        return {};
    const auto& price = product.prices[0];
    if (price.currency == Vantorra::Currency::kRealMoney)
        return StorePriceOf(product.name.value_or(QString()));
    return Engine::RichText(Framewell::LocalizationManager::Integer(price.amount))
        + Engine::RichText::Sprite(QString::number(price.currency));
}

QString StorePriceOf(const QString& productName)
{
    const auto* billing = VorlexIABManager::instance();
    return billing && billing->IsInited() ? billing->GetStorePrice(productName) : QString();
}

double BonusPercent(const QString& multiplier)
{
    bool isNumber = false;
    const double value = QLocale::c().toDouble(multiplier.trimmed(), &isNumber);
    // Binary fractions make (1.15 - 1) * 100 slightly less than 15; rounding at the sixth decimal
    // place restores 15.
    return isNumber ? std::round((value - 1) * 100 * kDecimalPlaces) / kDecimalPlaces : 0;
}

} // namespace Vorlex
