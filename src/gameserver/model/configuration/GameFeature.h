#pragma once

#include <QObject>

#include <optional>

namespace Vantorra {

/// Qt's meta-object of a namespace is declared once, so the enumeration has one of its own.
namespace GameFeatures {
Q_NAMESPACE

/// What a level can unlock or the shop can sell. The names double as those of products and inventory items.
enum class GameFeature {
    Unknown = -1,
    StatsPack1 = 1,
    AvatarPack1,
    AllWords,
    PracticeMode,
    TeamPlay,
    Tournaments,
    Course1,
    Course2,
    Course3,
    Course4,
    InkBottleUpgrade1,
    InkBottleUpgrade2,
    InkBottleUpgrade3,
    InkBottleUpgrade4,
    TileUpgrade1,
    TileUpgrade2,
    TileUpgrade3,
    TileUpgrade4,
    TileUpgrade5,
    WidgetWordCount,
    WidgetSpeedometer1,
    WidgetEqualizerSpeedometer,
    WidgetSpeedometer3,
    WidgetGhostScore,
    InstantXPPack1,
    SplitScreen,
    TeamPlayBoostExtraTime,
    TeamPlayBoostExtraTime2,
    TeamPlayBoostExtraTime3,
    TeamPlayBoostTeamHelp,
    Replay,
    VorlexRemoveAds,
    Restore,
    RefillInk,
    InkBottleUpgrade,
    TileUpgrade,
    VorlexCoinStack1,
    VorlexCoinStack2,
    VorlexCoinStack3,
    VorlexCoinStack4,
    VorlexCoinStack5,
    TournamentBoostExtraTime,
    TournamentBoostExtraBonus,
    Opponents,
    Wallpapers,
    Wallpaper1,
    Wallpaper2,
    Wallpaper3,
    AddChips,
};
Q_ENUM_NS(GameFeature)

} // namespace GameFeatures

using GameFeatures::GameFeature;

/// The member's name; for a value that is no member, its number.
[[nodiscard]] QString ToString(GameFeature feature);

/// The member of exactly that name.
[[nodiscard]] std::optional<GameFeature> GameFeatureNamed(const QString& name);

} // namespace Vantorra
