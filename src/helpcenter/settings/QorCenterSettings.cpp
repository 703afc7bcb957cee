/*
 * Loads the settings of the embedding game on first use and keeps the values of the current
 * opening beside them. Instance reads a JSON resource once a run, lays its members over the
 * built-in defaults and then does the same with the theme it names. The opening's values live in a
 * separate static and can be read or assigned without a load. The help-desk address is put
 * together from both.
 */
#include "helpcenter/settings/QorCenterSettings.h"

#include "helpcenter/text/StringExtension.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"
#include "platform/native/Device.h"

#include <nlohmann/json.hpp>

namespace QorCenterTool {
namespace {

struct Opening {
    QString language = QorCenterSettings::DefaultLanguageCultureName;
    qint64 userId = 0;
    std::optional<QString> username;
    std::optional<QString> title;
    QString helpDeskHost;
    // Unlike the other members, these come from the settings resource, so they are filled only
    // once Instance has run.
    std::array<QString, 8> gameStringIds;
};

Engine::PerRun<QorCenterSettings> s_instance;
Engine::PerRun<Opening> s_opening;
Engine::PerRun<bool> s_isLoaded;

// A member that is absent or not a string gives the fallback, so a subjectText of 5 keeps the
// default. An empty string counts as present and replaces it.
QString Text(const nlohmann::ordered_json& object, const char* name, const QString& fallback)
{
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : fallback;
}

std::optional<nlohmann::ordered_json> LoadAsset(const QString& path)
{
    const Engine::Resources* resources = Engine::Resources::Find();
    const auto bytes = resources ? resources->Load(path) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    // The false turns parse exceptions off: broken text gives a discarded value, which the
    // is_object check below rejects like an array or a number.
    auto asset = nlohmann::ordered_json::parse(bytes->toStdString(), nullptr, false);
    return asset.is_object() ? std::optional(std::move(asset)) : std::nullopt;
}

} // namespace

QString QorCenterContactSettings::VersionText()
{
    const auto* device = Platform::Device::Find();
    return device ? device->AppVersionName() : QString();
}

bool QorCenterContactSettings::Validate() const
{
    // The address is checked for its form, the texts only for being non-empty.
    return StringExtension::IsValidEmail(_customerServiceEmail) && !_contactElementButtonText.isEmpty()
        && !_contactElementTitleText.isEmpty() && !_contactElementBodyText.isEmpty() && !_subjectText.isEmpty()
        && !_bodyText.isEmpty();
}

bool QorCenterSocialSettings::Validate() const
{
    // One address that fails makes the whole section invalid.
    return StringExtension::IsValidUri(_twitterProfileAddress) && StringExtension::IsValidUri(_facebookProfileAddress)
        && StringExtension::IsValidUri(_websiteAddress);
}

QorCenterSettings& QorCenterSettings::Instance()
{
    QorCenterSettings& settings = *s_instance;
    // Marked before the attempt, so a resource that can't be loaded is not tried again on each
    // access and the defaults stand.
    if (!*s_isLoaded) {
        *s_isLoaded = true;
        if (const auto asset = LoadAsset(QString(SettingsFolder) + "/" + SettingsAssetName))
            settings.Read(QByteArray::fromStdString(asset->dump()));
    }
    return settings;
}

void QorCenterSettings::Read(const QByteArray& bytes)
{
    // This parse throws on bad text, but Instance only passes what it dumped from a parsed object.
    const auto asset = nlohmann::ordered_json::parse(bytes.toStdString());
    // The range matches both the enum and the eight account ids, which this value later indexes: 9
    // becomes 7 and -1 becomes 0.
    _gameId = static_cast<Game>(std::clamp(asset.value("gameId", 0), 0, 7));
    _navBarElementTitleText = Text(asset, "navBarElementTitleText", _navBarElementTitleText);
    _frameRate = asset.value("frameRate", _frameRate);
    if (const auto ids = asset.find("gameStringIds"); ids != asset.end() && ids->is_array()) {
        // Entries past the eighth are ignored; a list of three leaves the other five ids empty.
        for (std::size_t index = 0; index < std::min<std::size_t>(ids->size(), 8); ++index)
            s_opening->gameStringIds.at(index) = QString::fromStdString((*ids)[index].get<std::string>());
    }
    if (const auto contact = asset.find("contactSettings"); contact != asset.end()) {
        auto& settings = _contactSettings;
        settings._contactElementButtonText =
            Text(*contact, "contactElementButtonText", settings._contactElementButtonText);
        settings._contactElementTitleText =
            Text(*contact, "contactElementTitleText", settings._contactElementTitleText);
        settings._contactElementBodyText = Text(*contact, "contactElementBodyText", settings._contactElementBodyText);
        settings._customerServiceEmail = Text(*contact, "customerServiceEmail", settings._customerServiceEmail);
        settings._subjectText = Text(*contact, "subjectText", settings._subjectText);
        settings._bodyText = Text(*contact, "bodyText", settings._bodyText);
    }
    if (const auto social = asset.find("socialSettings"); social != asset.end()) {
        auto& settings = _socialSettings;
        settings._twitterProfileAddress = Text(*social, "twitterProfileAddress", settings._twitterProfileAddress);
        settings._facebookProfileAddress = Text(*social, "facebookProfileAddress", settings._facebookProfileAddress);
        settings._websiteAddress = Text(*social, "websiteAddress", settings._websiteAddress);
    }
    // With no theme member the path is "QorCenter/Themes/QorCenterTheme".
    const QString themePath = QString(SettingsFolder) + "/" + QorCenterTheme::ThemeFolder + "/"
        + Text(asset, "theme", QorCenterTheme::ThemeAssetName);
    // Without a loadable theme, the colours, fonts and sizes built into the theme class stay.
    if (const auto theme = LoadAsset(themePath))
        _theme.Read(*theme);
}

// Returned by reference, which is how an opening assigns it.
QString& QorCenterSettings::Language()
{
    return s_opening->language;
}

qint64& QorCenterSettings::UserId()
{
    return s_opening->userId;
}

std::optional<QString>& QorCenterSettings::Username()
{
    return s_opening->username;
}

std::optional<QString>& QorCenterSettings::Title()
{
    return s_opening->title;
}

QString& QorCenterSettings::HelpDeskHost()
{
    return s_opening->helpDeskHost;
}

QString QorCenterSettings::GetGameStringId(int index)
{
    // Called only for its effect: the first access loads the ids.
    Instance();
    // An index outside 0 to 7 makes at throw.
    return s_opening->gameStringIds.at(static_cast<std::size_t>(index));
}

QString QorCenterSettings::GetZendeskApiUrl()
{
    QString host = HelpDeskHost();
    if (!host.endsWith('/'))
        host += '/';
    // With host "{0}.host", account "abc" and language "en-us", the result is
    // "abc.host/api/v2/help_center/en-us/".
    const QString account = GetGameStringId(static_cast<int>(GameId()));
    return QString(host + ZendeskApiPath).replace("{0}", account).replace("{1}", Language());
}

} // namespace QorCenterTool
