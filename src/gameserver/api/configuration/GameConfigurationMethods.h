#pragma once

#include "gameserver/api/Methods.h"
#include "gameserver/model/configuration/FeatureInfo.h"
#include "gameserver/model/configuration/GameConfiguration.h"

namespace Vantorra {

/// The levels and the features that they unlock, as the server's settings deliver them.
class GameConfigurationMethods : public Methods {
public:
    static void Init();

    /// Null until the first settings have arrived on this device.
    [[nodiscard]] static std::shared_ptr<GameConfiguration> gameConfiguration();

    /// The first level for a number that is no level's, and a stand-in for it while there is no configuration.
    [[nodiscard]] static GameLevelConfiguration GetLevelConfiguration(int level);

    /// The number of levels; 0 while there is no configuration.
    [[nodiscard]] static int GetLastLevelNumber();

    /// 0 when no level lists the feature.
    [[nodiscard]] static int GetLevelForFeature(GameFeature feature);
    [[nodiscard]] static GameFeatureDefinition GetFeatureDefinitionForFeature(GameFeature feature);

    /// The player owns it.
    [[nodiscard]] static bool IsFeatureUnlocked(GameFeature feature);
    /// The player owns it or has reached its level.
    [[nodiscard]] static bool IsFeatureAvailable(GameFeature feature);
    [[nodiscard]] static bool IsFeatureAvailableForPurchase(GameFeature feature);
    [[nodiscard]] static bool IsFeatureAvailableAt(int level, GameFeature feature);
    [[nodiscard]] static bool IsFeatureReleased(GameFeature feature);

    /// Null when the catalogue has no product of the feature's name.
    [[nodiscard]] static std::shared_ptr<TessaroConnector::CommerceProduct> GetProductForFeature(GameFeature feature);

    /// An empty one when the feature has no description.
    [[nodiscard]] static FeatureInfo GetFeatureInfoForFeature(GameFeature feature);

private:
    static void receiveSettings(std::type_index request, const std::shared_ptr<Response>& response);
};

} // namespace Vantorra
