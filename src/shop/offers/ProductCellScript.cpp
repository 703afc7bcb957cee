/*
 * Fills an offer cell from its configuration and passes the buy tap on. Initialize finds the
 * catalogue product, has it adjusted and keeps it in m_product, which the labels and BuyProduct
 * then read. The detailed cell first asks LevelOnOffer which level of a chain to sell, so its
 * product, icon and texts may belong to another level than its configuration. A purchase goes to
 * the assistant as an order, with PurchaseDone as the callback that closes the popup.
 */
#include "shop/offers/ProductCellScript.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/offers/ModalNavigationController.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "shop/offers/ProductPrices.h"
#include "shop/purchases/VorlexGameController.h"

namespace Vorlex {

using Framewell::CellConfig;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::CommerceMethods;

namespace {

constexpr int kChainLength = 5;
constexpr char kRefillInk[] = "RefillInk";
constexpr char kTileUpgrade[] = "TileUpgrade";

} // namespace

void ProductCellScript::Initialize(const CellConfig& config)
{
    m_prodConfig = config;
    m_buyButton->setObjectName("Buy" + config.name);
    const auto product = CommerceMethods::GetProductWithName(config.name);
    if (!product)
        return;
    m_product = CommerceMethods::AdjustProduct(product);
    ShowDescription(config);
    m_priceLabel->SetRichText(PriceText(*m_product));
}

void ProductCellScript::ShowDescription(const CellConfig& config)
{
    if (m_product->walletAmount)
        m_description1->SetText(LocalizeCount(config.description1, m_product->walletAmount->amount));
    else
        m_description1->SetText(Localize(config.description1));
}

void ProductCellScript::BuyProduct()
{
    Engine::Shielded([&] {
        PurchaseAssistant* assistant = VorlexGameController::Assistant();
        if (!m_product || !assistant)
            return;
        // An order that is not accepted starts no purchase.
        if (assistant->AddPurchaseOrder(m_product->name.value_or(QString()), {this, &ProductCellScript::PurchaseDone}))
            assistant->TryPurchase();
    });
}

// Closes the popup whatever the result.
void ProductCellScript::PurchaseDone(bool /*successful*/)
{
    if (auto* controller = VorlexGameController::instance(); controller && controller->modalNavigationController())
        controller->modalNavigationController()->Pop();
}

ProductCellDetailedScript::ChainLevel ProductCellDetailedScript::LevelOnOffer(const QString& name)
{
    ChainLevel level{name};
    if (!Vantorra::UserMethods::HasInventory(name))
        return level;
    // The level is the name's last character, so a chain's names must end in a single digit.
    const QString stem = name.chopped(1);
    for (int i = 1; i <= kChainLength; ++i) {
        const QString candidate = stem + QString::number(i);
        // An owned level is remembered and the search goes on. Owning levels 1 and 2 leaves the
        // name at 2, and the third pass then tries 3.
        if (Vantorra::UserMethods::HasInventory(candidate)) {
            level.name = candidate;
            continue;
        }
        // The first level not owned is on offer if it has a configuration; if not, the chain ends
        // here and the last owned level is shown as bought.
        if (Framewell::FetchCellConfigHelper::FetchConfig(candidate))
            level.name = candidate;
        else
            level.canBuy = false;
        return level;
    }
    level.canBuy = false;
    return level;
}

void ProductCellDetailedScript::Initialize(const CellConfig& config)
{
    m_prodConfig = config;
    m_buyButton->setObjectName("Buy" + config.name);
    const ChainLevel level = LevelOnOffer(config.name);
    const auto product = CommerceMethods::GetProductWithName(level.name);
    if (!product)
        return;
    m_product = CommerceMethods::AdjustProduct(product);
    const CellConfig shown =
        level.name == config.name ? config : Framewell::FetchCellConfigHelper::FetchConfig(level.name).value_or(config);

    if (!shown.icon.isEmpty())
        m_icon->SetSource(shown.icon);
    ShowDescription(shown);

    const QString setting = m_product->config.value_or(QString());
    bool isCount = false;
    const qint64 count = setting.toLongLong(&isCount);
    // Tested before isCount, because a multiplier can be a whole number too: "2" must read as 100
    // percent, not as a count of 2.
    if (level.name.contains(kTileUpgrade))
        m_description2->SetText(
            Localize(shown.description2, Framewell::LocalizationManager::Percent(BonusPercent(setting))));
    else if (isCount)
        m_description2->SetText(LocalizeCount(shown.description2, count));
    else
        m_description2->SetText(Localize(shown.description2, setting));
    m_priceLabel->SetRichText(PriceText(*m_product));

    const bool showsAmount = m_product->walletAmount && config.name != kRefillInk;
    m_amount->SetText(showsAmount && m_product->walletAmount->amount > 0
                          ? Framewell::LocalizationManager::Integer(m_product->walletAmount->amount)
                          : QString());

    if (!m_product->prices.empty() && m_product->prices[0].amount == 0) {
        m_buyButton->SetInteractable(false);
        m_priceLabel->SetText(Localize("STORE_BUTTON_FULL"));
    }
    // Comes after the check for a zero price, so that a finished chain reads as purchased even
    // where the price is 0.
    if (!level.canBuy) {
        m_buyButton->SetInteractable(false);
        m_priceLabel->SetText(Localize("STORE_BUTTON_PURCHASED"));
    }
}

} // namespace Vorlex
