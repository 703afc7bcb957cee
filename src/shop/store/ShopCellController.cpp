/*
 * Fills a row from the configuration's description of a feature, then adapts it to what is really
 * for sale. SetCell writes the general texts and pictures, SoldFeature swaps in the next upgrade
 * for the two generic upgrade features, and ShowRibbon and BindButton both work from that sold
 * feature and its product. A press is raised with m_feature, which after SetCell is still the
 * feature passed in, not the upgrade sold.
 */
#include "shop/store/ShopCellController.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "platform/engine/scene/Scene.h"
#include "shop/offers/ProductPrices.h"

#include <QLocale>

#include <cmath>

namespace Vorlex {

using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::CommerceMethods;
using Vantorra::FeatureInfo;
using Vantorra::GameConfigurationMethods;
using Vantorra::GameFeature;

namespace {

QString Text(const std::optional<QString>& key)
{
    return key ? Localize(*key) : QString();
}

FeatureInfo InfoOf(GameFeature feature)
{
    return GameConfigurationMethods::GetFeatureInfoForFeature(feature);
}

// Empty when the feature has no product or its product no config; toInt turns that into 0.
QString ConfigOf(GameFeature feature)
{
    const auto product = GameConfigurationMethods::GetProductForFeature(feature);
    return product ? product->config.value_or(QString()) : QString();
}

} // namespace

void ShopCellController::Start()
{
    if (m_buyButton && m_buyButton->GetButton())
        m_buyButton->GetButton()->OnClick.Subscribe(this, &ShopCellController::BuyButtonPressed);
}

void ShopCellController::SetCell(GameFeature feature)
{
    m_feature = feature;
    m_buyButton->Item()->setObjectName("Buy" + Vantorra::ToString(feature));
    const FeatureInfo info = InfoOf(feature);
    m_titleText->SetText(Text(info.title));
    // The title, the buy button and the ribbon's text are used without a check, so a template has
    // to set them; the parts tested here may be left out.
    if (m_subtitleText) {
        m_subtitleText->SetText(Text(info.subtitle));
        if (info.colorText)
            m_subtitleText->SetColor(QColor(*info.colorText));
    }
    if (m_descriptionText)
        m_descriptionText->SetText(Text(info.description));
    // A missing icon sets an empty source and a missing background below turns transparent, so
    // neither keeps the value of an earlier feature.
    if (m_iconImage)
        m_iconImage->SetSource(info.icon.value_or(QString()));
    if (m_colorBackground)
        m_colorBackground->setProperty("color", QColor(info.background.value_or("transparent")));

    // Has to follow the general texts, since SoldFeature writes over the title, subtitle and icon.
    const GameFeature sold = SoldFeature(feature);
    const auto product = GameConfigurationMethods::GetProductForFeature(sold);
    ShowRibbon(sold, product);
    BindButton(sold, product);
}

GameFeature ShopCellController::SoldFeature(GameFeature feature)
{
    const FeatureInfo generic = InfoOf(feature);
    if (feature == GameFeature::TileUpgrade) {
        const GameFeature next = CommerceMethods::GetTileUpgradeFeature();
        const FeatureInfo info = InfoOf(next);
        if (m_iconImage)
            m_iconImage->SetSource(info.icon.value_or(QString()));
        m_titleText->SetText(Text(info.title));
        // The wording is the generic feature's, the number the next upgrade's. Truncation drops
        // the fraction, so a bonus of 12.5 is passed on as 12.
        if (m_subtitleText && generic.subtitle)
            m_subtitleText->SetText(Localize(
                *generic.subtitle, Framewell::LocalizationManager::Percent(std::trunc(BonusPercent(ConfigOf(next))))));
        return next;
    }
    if (feature == GameFeature::InkBottleUpgrade) {
        const GameFeature next = CommerceMethods::GetInkBottleUpgradeFeature();
        m_titleText->SetText(Text(InfoOf(next).title));
        // A config of "500" gives a count of 500. The icon stays the generic one here, unlike for
        // tiles.
        if (m_subtitleText && generic.subtitle)
            m_subtitleText->SetText(LocalizeCount(*generic.subtitle, ConfigOf(next).toInt()));
        return next;
    }
    return feature;
}

void ShopCellController::ShowRibbon(GameFeature sold, const BuyButtonController::ProductPtr& product)
{
    // What holds back a product that cannot be bought yet, as a locked button elsewhere says it: first the level.
    const bool reached = !product || GameConfigurationMethods::IsFeatureAvailable(sold);
    // Without a product both tests pass and the ribbon is hidden. With the level not reached and
    // the bottle too small, only the level is named.
    const bool fits = !product || CommerceMethods::CanBuyWithCurrentBottle(product);
    Engine::SetActive(m_unlockRibbon, !reached || !fits);
    if (!reached) {
        m_unlockRibbonText->SetText(Localize("RIBBON_TEXT_LONG", GameConfigurationMethods::GetLevelForFeature(sold)));
        return;
    }
    if (fits)
        return;
    const GameFeature bottle = CommerceMethods::GetRequiredBottleUpgradeForProduct(product);
    const QString bottleName = bottle == GameFeature::Unknown ? QString() : Text(InfoOf(bottle).title);
    m_unlockRibbonText->SetText(Localize("FEATURE_REQUIRES", bottleName));
}

void ShopCellController::BindButton(GameFeature sold, const BuyButtonController::ProductPtr& product)
{
    // Comes before the product test because the refill's product is fetched here, not taken from
    // the argument.
    if (sold == GameFeature::RefillInk) {
        if (CommerceMethods::IsInkBottleFull())
            m_buyButton->SetFull();
        else
            m_buyButton->SetToProduct(CommerceMethods::GetInkProduct(), true, true, false);
        return;
    }
    if (!product) {
        m_buyButton->SetFree();
        return;
    }
    // The same two conditions as the ribbon's; if only one place changed, button and ribbon would
    // disagree.
    const bool available =
        GameConfigurationMethods::IsFeatureAvailable(sold) && CommerceMethods::CanBuyWithCurrentBottle(product);
    m_buyButton->SetToProduct(product, available, false, false);
}

void ShopCellController::SetCellToInkRefill(int missingInk)
{
    m_titleText->SetText(LocalizeCount("YOU_NEED_MORE_INK_POPUP_TEXT", missingInk));
    // Unlike SetCell, this keeps the sold feature, so a press reports the concrete upgrade where
    // the row was generic.
    m_feature = SoldFeature(m_feature);
    m_buyButton->SetToProduct(CommerceMethods::GetInkProduct(missingInk), true, true, false);
}

void ShopCellController::SetAsNormal()
{
    if (m_cellBackground)
        m_cellBackground->setProperty("look", m_normalCellBG);
    SetColorBackgroundHeight(heightColorBGNormal);
}

void ShopCellController::SetAsBottom()
{
    if (m_cellBackground)
        m_cellBackground->setProperty("look", m_bottomCellBG);
    SetColorBackgroundHeight(heightColorBGBottom);
}

void ShopCellController::SetAsFloating()
{
    Engine::SetActive(m_cellBackground, false);
}

void ShopCellController::SetColorBackgroundHeight(qreal height)
{
    if (m_colorBackground)
        m_colorBackground->setHeight(height);
}

void ShopCellController::BuyButtonPressed()
{
    // Reads m_feature at the time of the press, so a row given another feature needs no new
    // subscription.
    buyButtonEvent.Raise(m_feature);
}

void ShopCellController::RemoveInkWalletEvent()
{
    m_buyButton->RemoveInkWalletEvent();
}

} // namespace Vorlex
