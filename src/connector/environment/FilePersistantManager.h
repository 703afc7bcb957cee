#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace TessaroConnector {

/// The app's local settings, each under its key in the device's preferences.
class FilePersistantManager {
public:
    /// The player lives a layer up, so the account API hands in the way to their id (none while there is no player).
    static void ReadPlayerIdWith(std::function<std::optional<qint64>()> playerId);

    /// The board language, as a BoardConstants::Language number.
    static void SetLanguage(int index);
    [[nodiscard]] static int GetCurrentLanguage();
    [[nodiscard]] static bool IsLanguageKeyPresent();

    static void SetSoundOn();
    static void SetSoundOff();
    [[nodiscard]] static bool IsSoundOn();

    static void SetTutorialPlayed();
    static void SetTutorialNotPlayed();
    [[nodiscard]] static bool IsTutorialPlayed();

    static void SetGameCenterActive();
    [[nodiscard]] static bool IsGameCenterActive();

    static void SetBoosterActive(const QString& name);
    static void SetBoosterUsed(const QString& name);
    [[nodiscard]] static bool IsBoosterActivated(const QString& name);

    static void SetTournamentRewardClaimed(qint64 id);
    [[nodiscard]] static bool IsTournamentRewardClaimed(qint64 id);

    /// The feature names of the current player's two dashboard widgets; empty for a free slot. Without a player the
    /// slots are empty and cannot be set.
    static void SetWidgetSlot1(const QString& featureName);
    static void SetWidgetSlot2(const QString& featureName);
    [[nodiscard]] static QString GetWidgetSlot1();
    [[nodiscard]] static QString GetWidgetSlot2();

    /// The widget that the previous app version kept in its slot 0 or 1.
    [[nodiscard]] static QString GetAndroidWidgetSlot(int slotId);

    static void SetKeyOnValue(const QString& key);
    static void SetKeyOffValue(const QString& key);
    [[nodiscard]] static bool IsKeyOnValue(const QString& key);

    // Each reads `key`, or while there is no such key the previous app version's `legacyKey`.
    [[nodiscard]] static int GetMigratableIntSetting(const QString& key, const QString& legacyKey, int fallback);
    [[nodiscard]] static int GetMigratableIntSettingAndroidBool(const QString& key, const QString& legacyKey,
                                                                int fallback);
    [[nodiscard]] static qint64 GetMigratableLongSetting(const QString& key, const QString& legacyKey, qint64 fallback);
    [[nodiscard]] static QString GetMigratableStringSetting(const QString& key, const QString& legacyKey,
                                                            const QString& fallback);
    [[nodiscard]] static float GetMigratableFloatSettingAndroidLong(const QString& key, const QString& legacyKey,
                                                                    float fallback);
};

} // namespace TessaroConnector
