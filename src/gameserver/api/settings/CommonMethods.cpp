/*
 * Requests the server's settings and keeps the last answer in a shared SettingsState. Init sends
 * the request, receiveSettings stores the answer and raises the two events around the swap, and
 * the lookups read whatever is held at that moment. Before the first answer they fall back to
 * zeros, null or the caller's default.
 */
#include "gameserver/api/settings/CommonMethods.h"

#include "connector/environment/Environment.h"
#include "gameserver/api/settings/RequestVorlexSettings.h"

#include <algorithm>
#include <chrono>

namespace Vantorra {
namespace {

// The initial values are what the getters return until the first answer.
struct SettingsState {
    qint64 timeStamp = 0;
    double mainRefreshTime = 0;
    double chatRefreshTime = 0;
    std::shared_ptr<VorlexSettings> settings;
    CommonMethods::SettingsEvent received;
    CommonMethods::SettingsEvent updated;
};

} // namespace

void CommonMethods::Init()
{
    RequestVorlexSettings request;
    request.adConfigId = TessaroConnector::Environment::GetAdConfigId();
    Send(std::move(request), &receiveSettings);
}

void CommonMethods::receiveSettings(const std::shared_ptr<VorlexSettings>& settings)
{
    auto& state = State<SettingsState>();
    state.timeStamp = settings->timestamp;
    state.mainRefreshTime = settings->mainRefreshTime;
    state.chatRefreshTime = settings->chatRefreshTime;
    // The three times above are already new here, while GetSettings() still returns the old
    // object, so a handler can compare it with the one it is passed.
    state.received.Raise(settings);
    state.settings = settings;
    state.updated.Raise(settings);
}

CommonMethods::SettingsEvent& CommonMethods::SettingsReceivedEvent()
{
    return State<SettingsState>().received;
}

CommonMethods::SettingsEvent& CommonMethods::SettingsUpdatedEvent()
{
    return State<SettingsState>().updated;
}

std::shared_ptr<VorlexSettings> CommonMethods::GetSettings()
{
    return State<SettingsState>().settings;
}

qint64 CommonMethods::timeStamp()
{
    return State<SettingsState>().timeStamp;
}

double CommonMethods::mainRefreshTime()
{
    return State<SettingsState>().mainRefreshTime;
}

double CommonMethods::chatRefreshTime()
{
    return State<SettingsState>().chatRefreshTime;
}

// The first match ends the search even if it has no value; the int overload looks further.
OptionalText CommonMethods::GetSettingProperty(const VorlexSettings& settings, const QString& key)
{
    for (const auto& property : settings.properties) {
        if (property.key == key)
            return property.value;
    }
    return std::nullopt;
}

OptionalText CommonMethods::GetSettingProperty(const QString& key)
{
    const auto settings = GetSettings();
    return settings ? GetSettingProperty(*settings, key) : std::nullopt;
}

QString CommonMethods::GetSettingProperty(const QString& key, const QString& defaultValue)
{
    // The default also stands in when the key exists without a value.
    return GetSettingProperty(key).value_or(defaultValue);
}

int CommonMethods::GetSettingProperty(const QString& key, int defaultValue)
{
    const auto settings = GetSettings();
    if (!settings)
        return defaultValue;
    for (const auto& property : settings->properties) {
        // Entries without a usable number are passed over: "abc" followed by "12" under the same
        // key gives 12.
        if (property.key != key || !property.value)
            continue;
        bool isNumber = false;
        if (const int number = property.value->toInt(&isNumber); isNumber)
            return number;
    }
    return defaultValue;
}

double CommonMethods::HoursSinceLastUpdate(qint64 time)
{
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // Keeps fractions: 5,400,000 ms between the two give 1.5. The result is negative when the
    // given time is later than the stamp, as with any present time before the first answer.
    return (Milliseconds(timeStamp()) - Milliseconds(time)) / std::chrono::hours(1);
}

} // namespace Vantorra
