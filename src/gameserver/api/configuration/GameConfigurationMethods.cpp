/*
 * Holds the level configuration and the feature descriptions, and answers from them which features
 * are unlocked, available, for sale or released. Init listens for settings answers and restores
 * the cached configuration, so levels can be known before the server replies. receiveSettings then
 * replaces and caches the configuration and has the user's progress updated. Without a
 * configuration the queries fall back to default values.
 */
#include "gameserver/api/configuration/GameConfigurationMethods.h"

#include "framework/core/Debug.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/host/Advertising.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/settings/RequestVorlexSettings.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Resources.h"

#include <algorithm>

namespace Vantorra {

using namespace TessaroConnector;

namespace {

constexpr char kConfigurationProperty[] = "gameConfigurationPurchasesUnlocked";

/// Gives a progress bar something to divide by.
constexpr int kStandInLevelExperience = 100;

FeatureInfoData LoadFeatureData()
{
    const auto json = Engine::Resources::Get().Load(FeatureInfoData::kResourceName);
    return json ? FromJson<FeatureInfoData>(json->toStdString()) : FeatureInfoData();
}

struct ConfigurationState {
    std::shared_ptr<GameConfiguration> configuration;
    // Loaded once, when the state is created. A missing resource leaves an empty default, so
    // GetFeatureInfoForFeature needs no check of its own.
    FeatureInfoData featureData = LoadFeatureData();
};

void ConfigureAds(const VorlexSettings& settings)
{
    auto* advertising = Advertising::Find();
    if (!advertising || !settings.adConfig || settings.adConfig->isEmpty())
        return;
    // A configuration that cannot be read leaves no ads, but must not keep the levels of the same answer from being
    // read.
    try {
        advertising->Initialize(*settings.adConfig);
    } catch (const JsonError& error) {
        Framewell::Debug::LogWarning(QString("Could not read the ad configuration: %1").arg(error.what()));
        return;
    }
    // Reached only when Initialize did not throw, because the catch block returns.
    advertising->LoadRewardedVideos();
}

/// Null when the settings hold none that can be read.
std::shared_ptr<GameConfiguration> ReadConfiguration(const VorlexSettings& settings)
{
    const QString json = CommonMethods::GetSettingProperty(settings, kConfigurationProperty).value_or(QString());
    try {
        return Tessaro::DeserializeResponse<GameConfiguration>(json.toStdString());
    } catch (const JsonError& error) {
        Framewell::Debug::LogWarning(QString("Could not read the level configuration: %1").arg(error.what()));
        return nullptr;
    }
}

// A feature asked for before any configuration is held gets a default Unlock. The local pointer
// keeps the configuration alive during the lookup, even if a newer one replaces it in the state.
GameConfiguration::Unlock UnlockOf(GameFeature feature)
{
    const auto configuration = GameConfigurationMethods::gameConfiguration();
    return configuration ? configuration->UnlockOf(feature) : GameConfiguration::Unlock();
}

} // namespace

void GameConfigurationMethods::Init()
{
    QueueExecutor().ListenToRequests<RequestVorlexSettings>(ResponseListener::Unowned(&receiveSettings));
    auto& configuration = State<ConfigurationState>().configuration;
    // The cache only fills a gap, so a configuration already held is not replaced by the stored
    // copy.
    if (!configuration)
        configuration = Cache().GetCacheEntry<GameConfiguration>(GameConfiguration::kCacheIdentifier);
}

void GameConfigurationMethods::receiveSettings(std::type_index /*request*/, const std::shared_ptr<Response>& response)
{
    const auto settings = std::dynamic_pointer_cast<VorlexSettings>(response);
    if (!settings)
        return;
    // Done before the levels are read, so an answer without a readable level configuration still
    // sets up the ads.
    ConfigureAds(*settings);

    // On null, the configuration in use and the cached one both stay as they are.
    const auto configuration = ReadConfiguration(*settings);
    if (!configuration)
        return;
    // Replaced before the progress update, so that whatever it reads from here comes from the new
    // levels.
    State<ConfigurationState>().configuration = configuration;
    Cache().DoCache(configuration);
    UserMethods::OnUpdateUserProgress();
}

std::shared_ptr<GameConfiguration> GameConfigurationMethods::gameConfiguration()
{
    return State<ConfigurationState>().configuration;
}

GameLevelConfiguration GameConfigurationMethods::GetLevelConfiguration(int level)
{
    // Zero covers both a missing configuration and one without levels, so past this check the
    // pointer is not null and index 0 exists.
    const int lastLevel = GetLastLevelNumber();
    if (lastLevel == 0)
        return {.level = 1, .deltaXP = kStandInLevelExperience, .maximumExperience = kStandInLevelExperience};
    // Levels count from 1 and the list from 0, so level 3 reads index 2. A level out of range,
    // such as 0, or 12 when there are 10, gets the first entry.
    return gameConfiguration()->levels[level >= 1 && level <= lastLevel ? level - 1 : 0];
}

int GameConfigurationMethods::GetLastLevelNumber()
{
    const auto configuration = gameConfiguration();
    return configuration ? static_cast<int>(configuration->levels.size()) : 0;
}

int GameConfigurationMethods::GetLevelForFeature(GameFeature feature)
{
    return UnlockOf(feature).level;
}

GameFeatureDefinition GameConfigurationMethods::GetFeatureDefinitionForFeature(GameFeature feature)
{
    return UnlockOf(feature).definition;
}

bool GameConfigurationMethods::IsFeatureUnlocked(GameFeature feature)
{
    return UserMethods::HasInventory(feature);
}

bool GameConfigurationMethods::IsFeatureAvailable(GameFeature feature)
{
    // Owning a feature overrides its level: one that opens at level 5 is available to a level 3
    // player who has it in the inventory, and to others from level 5 on.
    return IsFeatureUnlocked(feature) || IsFeatureAvailableAt(UserMethods::GetCurrentLevelNumber(), feature);
}

bool GameConfigurationMethods::IsFeatureAvailableForPurchase(GameFeature feature)
{
    // A free feature is never for sale, and one without a product in the catalogue has nothing to
    // buy. The answer can therefore change once a catalogue is taken.
    return IsFeatureAvailable(feature) && !GetFeatureDefinitionForFeature(feature).free
        && GetProductForFeature(feature);
}

bool GameConfigurationMethods::IsFeatureAvailableAt(int level, GameFeature feature)
{
    return level >= GetLevelForFeature(feature);
}

bool GameConfigurationMethods::IsFeatureReleased(GameFeature feature)
{
    // Measured against the configuration's highest level, not the player's: with maxLevel 40, a
    // feature that opens at 45 is not released. Without a configuration nothing is.
    const auto configuration = gameConfiguration();
    return configuration && IsFeatureAvailableAt(configuration->maxLevel, feature);
}

std::shared_ptr<CommerceProduct> GameConfigurationMethods::GetProductForFeature(GameFeature feature)
{
    // A feature and its product are linked by text alone: the product's name must equal the
    // feature's string form.
    return CommerceMethods::GetProductWithName(ToString(feature));
}

FeatureInfo GameConfigurationMethods::GetFeatureInfoForFeature(GameFeature feature)
{
    const auto& descriptions = State<ConfigurationState>().featureData.featureInfo;
    // The first entry for the feature wins and is returned as a copy; a feature without one gets a
    // default FeatureInfo.
    const auto found = std::ranges::find(descriptions, feature, &FeatureInfo::feature);
    return found == descriptions.end() ? FeatureInfo() : *found;
}

} // namespace Vantorra
