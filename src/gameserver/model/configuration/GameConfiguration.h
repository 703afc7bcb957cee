#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "gameserver/model/ConnectorTypes.h"
#include "gameserver/model/configuration/GameFeature.h"

namespace Vantorra {

/// A feature as a level unlocks it.
struct GameFeatureDefinition {
    QString name = "Unknown";
    GameFeature feature = GameFeature::Unknown; ///< Follows from the name.
    bool adViewEnabled = false;
    bool free = false; ///< Never offered for sale.

    /// Throws `JsonError` for a name that is no feature's.
    void OnRead();

    TESSARO_FIELDS(name, feature, adViewEnabled, free)
};

/// What reaching a level pays.
struct GameRewardDefinition {
    std::optional<TessaroConnector::CommercePrice> price;

    TESSARO_FIELDS(price)
};

/// One experience level.
struct GameLevelConfiguration {
    int level = 0;
    int deltaXP = 0; ///< The experience that it takes to pass through the level.
    int minimumExperience = 0;
    int maximumExperience = 0;
    List<GameFeatureDefinition> features;
    List<GameRewardDefinition> rewards;
    OptionalText description; ///< A localization key.

    TESSARO_FIELDS(level, deltaXP, minimumExperience, maximumExperience, features, rewards, description)
};

/// The levels and what they unlock.
struct GameConfiguration : CachedResponse {
    static constexpr char kCacheIdentifier[] = "GameConfiguration";

    /// A feature's definition with the number of the level that lists it.
    struct Unlock {
        int level = 0;
        GameFeatureDefinition definition;
    };

    int maxLevel = 0;                    ///< What unlocks above it has not been released.
    List<GameLevelConfiguration> levels; ///< Level 1 first.

    [[nodiscard]] QString CacheIdentifier() const override { return kCacheIdentifier; }

    /// Level 0 and an unknown definition for a feature that no level lists.
    [[nodiscard]] Unlock UnlockOf(GameFeature feature) const;

    /// Derives the levels' experience ranges and the unlocks. Throws `JsonError` when a feature is listed twice.
    void OnRead() override;

    TESSARO_RECORD(GameConfiguration, CachedResponse, maxLevel, levels)

private:
    std::map<GameFeature, Unlock> m_unlocks;
};

} // namespace Vantorra
