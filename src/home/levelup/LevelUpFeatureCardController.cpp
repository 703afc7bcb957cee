/*
 * Fills one card with a picture and a title, for either a feature or a reward. A reward borrows
 * the picture of a matching feature and then replaces the title with its amount.
 */
#include "home/levelup/LevelUpFeatureCardController.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"

namespace Vorlex {

using namespace Vantorra;

namespace {
constexpr int kCoinCurrency = 1;
}

void LevelUpFeatureCardController::SetupWithFeature(GameFeature gameFeature)
{
    const FeatureInfo info = GameConfigurationMethods::GetFeatureInfoForFeature(gameFeature);
    if (info.icon)
        m_icon->SetSource(*info.icon);
    m_title->SetText(Framewell::Localize(info.title.value_or("")));
}

void LevelUpFeatureCardController::SetupWithReward(const GameRewardDefinition& gameReward)
{
    const auto price = gameReward.price.value_or(TessaroConnector::CommercePrice());
    // Must come before the amount is set, as it writes the feature's title into the same label. An
    // amount of 50 in currency 1 ends as the coin stack with "+50".
    SetupWithFeature(price.currency == kCoinCurrency ? GameFeature::VorlexCoinStack2 : GameFeature::RefillInk);
    m_title->SetText("+" + Framewell::LocalizationManager::Integer(price.amount));
}

} // namespace Vorlex
