#pragma once

#include "gameserver/api/Methods.h"
#include "gameserver/model/settings/VorlexSettings.h"

namespace Vantorra {

/// The server's settings, asked for after every login. They are not cached: until they arrive, the defaults hold.
class CommonMethods : public Methods {
public:
    using SettingsEvent = Engine::Event<std::shared_ptr<VorlexSettings>>;

    static void Init();

    /// Raised while the lookups still see the previous settings.
    [[nodiscard]] static SettingsEvent& SettingsReceivedEvent();
    /// Raised once they see the new ones.
    [[nodiscard]] static SettingsEvent& SettingsUpdatedEvent();

    /// Null before the first answer.
    [[nodiscard]] static std::shared_ptr<VorlexSettings> GetSettings();

    /// The server's time when it last sent the settings; 0 before that.
    [[nodiscard]] static qint64 timeStamp();

    // In seconds; 0 leaves it to the screen.
    [[nodiscard]] static double mainRefreshTime();
    [[nodiscard]] static double chatRefreshTime();

    // The value of the first property with exactly that key.
    [[nodiscard]] static OptionalText GetSettingProperty(const VorlexSettings& settings, const QString& key);
    [[nodiscard]] static OptionalText GetSettingProperty(const QString& key);
    [[nodiscard]] static QString GetSettingProperty(const QString& key, const QString& defaultValue);

    /// The first value under that key that is a number.
    [[nodiscard]] static int GetSettingProperty(const QString& key, int defaultValue);

    /// From `time` to `timeStamp()`.
    [[nodiscard]] static double HoursSinceLastUpdate(qint64 time);

private:
    static void receiveSettings(const std::shared_ptr<VorlexSettings>& settings);
};

} // namespace Vantorra
