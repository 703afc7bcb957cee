#pragma once

#include "helpcenter/settings/QorCenterTheme.h"

#include <QString>

#include <array>
#include <optional>

namespace QorCenterTool {

/// The texts and the address of the contact section.
struct QorCenterContactSettings {
    QString _contactElementButtonText = "Send email";
    QString _contactElementTitleText = "Contact us";
    QString _contactElementBodyText =
        "If you could not find a solution using our Help Center, feel free to contact us using the options below.";
    QString _customerServiceEmail;
    QString _subjectText = "Support request";
    QString _bodyText = "Please, describe your request below:\n(type here):";

    [[nodiscard]] static QString VersionText();
    [[nodiscard]] bool Validate() const;
};

/// The maker's pages that the social buttons open.
struct QorCenterSocialSettings {
    QString _twitterProfileAddress;
    QString _facebookProfileAddress;
    QString _websiteAddress;

    [[nodiscard]] bool Validate() const;
};

/// Everything that differs between the games that embed the help center: a resource read once a run, and the values
/// of the current opening.
class QorCenterSettings {
public:
    /// The maker's products, each with its own help-desk account.
    enum class Game : std::int32_t { Vorlex, Product1, Product2, Product3, Product4, Product5, Product6, Product7 };

    static constexpr auto SettingsFolder = "QorCenter";
    static constexpr auto SettingsAssetName = "QorCenterSettings";
    static constexpr auto DefaultLanguageCultureName = "en-us";
    /// {0} is the account, {1} the language; the host comes from `HelpDeskHost`.
    static constexpr auto ZendeskApiPath = "api/v2/help_center/{1}/";

    static QorCenterSettings& Instance();

    [[nodiscard]] static Game GameId() { return Instance()._gameId; }
    static void SetGameId(Game game) { Instance()._gameId = game; }
    [[nodiscard]] static QorCenterTheme& Theme() { return Instance()._theme; }
    [[nodiscard]] static QorCenterContactSettings& ContactSettings() { return Instance()._contactSettings; }
    [[nodiscard]] static QorCenterSocialSettings& SocialSettings() { return Instance()._socialSettings; }
    [[nodiscard]] static int FrameRate() { return Instance()._frameRate; }
    static void SetFrameRate(int frameRate) { Instance()._frameRate = frameRate; }
    [[nodiscard]] static QString NavBarElementTitleText() { return Instance()._navBarElementTitleText; }
    static void SetNavBarElementTitleText(const QString& text) { Instance()._navBarElementTitleText = text; }

    // Set on every opening.
    [[nodiscard]] static QString& Language();
    [[nodiscard]] static qint64& UserId();
    [[nodiscard]] static std::optional<QString>& Username();
    /// The main view's title in the player's language, which the game gives; without it the tool's own name.
    [[nodiscard]] static std::optional<QString>& Title();

    /// The root of the help-desk service, such as "https://{0}.example.com/"; {0} is the account.
    [[nodiscard]] static QString& HelpDeskHost();

    [[nodiscard]] static QString GetGameStringId(int index);
    [[nodiscard]] static QString GetZendeskApiUrl();

private:
    void Read(const QByteArray& asset);

    Game _gameId = Game::Vorlex;
    QString _navBarElementTitleText = "Qor Help Center";
    QorCenterTheme _theme;
    QorCenterContactSettings _contactSettings;
    QorCenterSocialSettings _socialSettings;
    int _frameRate = 60;
};

} // namespace QorCenterTool
