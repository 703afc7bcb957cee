/*
 * Keeps small app settings under text keys in the device's preferences, with on/off flags written
 * through two shared helpers. Widget slots differ: their keys contain the player's id, which comes
 * from a function that a higher layer has to register first. Until then, or while that function
 * reports no player, writing a slot does nothing and reading one gives an empty text. The
 * migratable getters and the widget slots prefer the current preferences and fall back on the
 * Android preferences. Reading such an old value does not copy it, so it stays in use until the
 * current key is written.
 */
#include "connector/environment/FilePersistantManager.h"

#include "framework/core/Debug.h"
#include "framework/core/QORUtils.h"
#include "platform/engine/PerRun.h"
#include "platform/native/Preferences.h"

namespace TessaroConnector {

using Framewell::QORUtils;
using Platform::Preferences;

namespace {

constexpr auto kLanguage = "language";
constexpr auto kSound = "sound";
constexpr auto kTutorialPlayed = "tutorialPlayed";
constexpr auto kGameCenterIsActive = "gameCenterIsActive";
// Only the start of a key: the booster's name is appended, which gives each booster a flag of its
// own.
constexpr auto kBoosterActivated = "boosterActivated";
constexpr auto kTournamentRewardClaimed = "tournamentRewardClaimed";

Engine::PerRun<std::function<std::optional<qint64>()>> s_playerId;

// Asks the registered function on each call and keeps no id, so a change of player takes effect at
// once. The test comes first because calling an empty std::function throws.
std::optional<qint64> PlayerId()
{
    return *s_playerId ? (*s_playerId)() : std::nullopt;
}

// Slots count from 0 in the code but from 1 in the key: player 42 and slot 0 give "42widgetSlot1".
// With another format, slots already stored would no longer be found.
QString WidgetSlotKey(qint64 playerId, int slotId)
{
    return QString("%1widgetSlot%2").arg(playerId).arg(slotId + 1);
}

void SetWidgetSlot(int slotId, const QString& featureName)
{
    if (const auto playerId = PlayerId())
        Preferences::Get().SetString(WidgetSlotKey(*playerId, slotId), featureName);
}

QString GetWidgetSlot(int slotId)
{
    const auto playerId = PlayerId();
    if (!playerId)
        return {};
    // The fallback is an ordinary argument, so the Android preferences are read on each call, even
    // when the current key exists.
    return Preferences::Get().GetString(WidgetSlotKey(*playerId, slotId),
                                        FilePersistantManager::GetAndroidWidgetSlot(slotId));
}

} // namespace

void FilePersistantManager::ReadPlayerIdWith(std::function<std::optional<qint64>()> playerId)
{
    *s_playerId = std::move(playerId);
}

void FilePersistantManager::SetLanguage(int index)
{
    Preferences::Get().SetInt(kLanguage, index);
}

int FilePersistantManager::GetCurrentLanguage()
{
    return Preferences::Get().GetInt(kLanguage);
}

// GetCurrentLanguage passes no fallback of its own, so a caller that must know whether a language
// was ever stored asks here.
bool FilePersistantManager::IsLanguageKeyPresent()
{
    return Preferences::Get().HasKey(kLanguage);
}

void FilePersistantManager::SetSoundOn()
{
    SetKeyOnValue(kSound);
}

void FilePersistantManager::SetSoundOff()
{
    SetKeyOffValue(kSound);
}

bool FilePersistantManager::IsSoundOn()
{
    // The fallback of 1 makes the sound count as on until a choice has been stored.
    return Preferences::Get().GetInt(kSound, 1) == 1;
}

void FilePersistantManager::SetTutorialPlayed()
{
    SetKeyOnValue(kTutorialPlayed);
}

void FilePersistantManager::SetTutorialNotPlayed()
{
    SetKeyOffValue(kTutorialPlayed);
}

bool FilePersistantManager::IsTutorialPlayed()
{
    return IsKeyOnValue(kTutorialPlayed);
}

void FilePersistantManager::SetGameCenterActive()
{
    SetKeyOnValue(kGameCenterIsActive);
}

bool FilePersistantManager::IsGameCenterActive()
{
    return IsKeyOnValue(kGameCenterIsActive);
}

void FilePersistantManager::SetBoosterActive(const QString& name)
{
    SetKeyOnValue(kBoosterActivated + name);
    Framewell::Debug::Log("Setting Booster Active " + name);
}

void FilePersistantManager::SetBoosterUsed(const QString& name)
{
    SetKeyOffValue(kBoosterActivated + name);
}

bool FilePersistantManager::IsBoosterActivated(const QString& name)
{
    return IsKeyOnValue(kBoosterActivated + name);
}

// The id becomes part of the key, so each claim is a separate entry: id 7 sets
// "tournamentRewardClaimed7". The key holds no player id.
void FilePersistantManager::SetTournamentRewardClaimed(qint64 id)
{
    SetKeyOnValue(kTournamentRewardClaimed + QString::number(id));
}

bool FilePersistantManager::IsTournamentRewardClaimed(qint64 id)
{
    return IsKeyOnValue(kTournamentRewardClaimed + QString::number(id));
}

void FilePersistantManager::SetWidgetSlot1(const QString& featureName)
{
    SetWidgetSlot(0, featureName);
}

void FilePersistantManager::SetWidgetSlot2(const QString& featureName)
{
    SetWidgetSlot(1, featureName);
}

QString FilePersistantManager::GetWidgetSlot1()
{
    return GetWidgetSlot(0);
}

QString FilePersistantManager::GetWidgetSlot2()
{
    return GetWidgetSlot(1);
}

QString FilePersistantManager::GetAndroidWidgetSlot(int slotId)
{
    // The old key puts the slot, here counted from 0, before the player's id: slot 1 of player 42
    // gives "142WIDGET_SLOTS". Without a player the id 0 takes its place.
    const QString key = QString::number(slotId) + QString::number(PlayerId().value_or(0)) + "WIDGET_SLOTS";
    // A missing entry reads as -1 and, like a number that has no case here, ends as an empty text,
    // meaning a free slot.
    switch (QORUtils::GetAndroidPreferenceInt(key, -1)) {
    case 20:
        return "WidgetWordCount";
    case 21:
        return "WidgetSpeedometer1";
    case 22:
        return "WidgetEqualizerSpeedometer";
    case 24:
        return "WidgetGhostScore";
    default:
        return {};
    }
}

void FilePersistantManager::SetKeyOnValue(const QString& key)
{
    Preferences::Get().SetBool(key, true);
}

void FilePersistantManager::SetKeyOffValue(const QString& key)
{
    Preferences::Get().SetBool(key, false);
}

bool FilePersistantManager::IsKeyOnValue(const QString& key)
{
    return Preferences::Get().GetBool(key);
}

int FilePersistantManager::GetMigratableIntSetting(const QString& key, const QString& legacyKey, int fallback)
{
    const Preferences& preferences = Preferences::Get();
    return preferences.HasKey(key) ? preferences.GetInt(key, fallback)
                                   : QORUtils::GetAndroidPreferenceInt(legacyKey, 0);
}

// The legacy setting is a boolean, so true becomes 1, while false or a missing legacy entry
// becomes 0.
int FilePersistantManager::GetMigratableIntSettingAndroidBool(const QString& key, const QString& legacyKey,
                                                              int fallback)
{
    const Preferences& preferences = Preferences::Get();
    return preferences.HasKey(key) ? preferences.GetInt(key, fallback)
                                   : int(QORUtils::GetAndroidPreferenceBool(legacyKey, false));
}

qint64 FilePersistantManager::GetMigratableLongSetting(const QString& key, const QString& legacyKey, qint64 fallback)
{
    const Preferences& preferences = Preferences::Get();
    // Either test is enough to stay with the current preferences. The legacy key is read only when
    // both find nothing.
    return preferences.HasKey(key) || preferences.HasLong(key)
        ? preferences.GetLong(key, fallback)
        : QORUtils::GetAndroidPreferenceLong(legacyKey, fallback);
}

QString FilePersistantManager::GetMigratableStringSetting(const QString& key, const QString& legacyKey,
                                                          const QString& fallback)
{
    const Preferences& preferences = Preferences::Get();
    return preferences.HasKey(key) ? preferences.GetString(key, fallback)
                                   : QORUtils::GetAndroidPreferenceString(legacyKey, fallback);
}

// The legacy setting is a whole number, so the fallback is cut to one on that path: without a
// legacy entry, 2.5 comes back as 2.0. A value under the current key is read as a float.
float FilePersistantManager::GetMigratableFloatSettingAndroidLong(const QString& key, const QString& legacyKey,
                                                                  float fallback)
{
    const Preferences& preferences = Preferences::Get();
    return preferences.HasKey(key) ? preferences.GetFloat(key, fallback)
                                   : float(QORUtils::GetAndroidPreferenceLong(legacyKey, qint64(fallback)));
}

} // namespace TessaroConnector
