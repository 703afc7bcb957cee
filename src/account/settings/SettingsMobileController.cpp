/*
 * Runs the settings menu. Awake sets the titles and subscribes the two toggles once, while
 * OnWillShow refreshes what may have changed since the last showing and listens for player updates
 * until OnWillHide. The toggle handlers pass a change on to the stored sound setting and the
 * player, or to the social network. The row handlers mostly open another screen or a link, and the
 * support mail is built from static helpers that need no open screen.
 */
#include "account/settings/SettingsMobileController.h"

#include "account/links/ProductLinks.h"
#include "account/rateus/RateUsController.h"
#include "account/settings/FrameRateMeter.h"
#include "connector/environment/Environment.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/InstantiatedViews.h"
#include "game/howtoplay/TutorialController.h"
#include "game/sound/SoundPlayer.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/ActionRules.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "helpcenter/VorlexQorCenter.h"
#include "home/levelup/LevelUpController.h"
#include "platform/engine/Shielded.h"
#include "platform/native/CrashReporter.h"
#include "platform/native/Device.h"
#include "platform/native/Display.h"
#include "platform/native/Launcher.h"
#include "platform/native/SocialNetwork.h"

#include <QUrl>

namespace Vorlex {

using namespace Framewell;
using TessaroConnector::Environment;
using TessaroConnector::FilePersistantManager;
using Vantorra::UserMethods;

namespace {

// The view is named by a plain string, so the compiler does not catch a misspelt name.
void OpenNamedView(const QString& templateName)
{
    InstantiatedViews::Instance()->OpenView(templateName, false);
}

void OpenLink(const QString& url)
{
    Platform::Launcher::Get().OpenUrl(url);
}

} // namespace

void SettingsMobileController::Awake()
{
    ScreenController::Awake();
    m_titleSettings->SetText(LocalizationManager::ToUpper(Localize("Settings")));
    m_titleSocial->SetText(LocalizationManager::ToUpper(Localize("SETTINGS_SOCIAL_HEADER")));
    m_titleWidgets->SetText(LocalizationManager::ToUpper(Localize("STORE_SECTION_WIDGETS_HEADER")));
    // ShowAccount uses this pointer without a test, so the widgets section must carry its
    // controller and Awake must run before the first showing.
    m_widgetsController = Engine::GetComponent<SettingsWidgetsController>(m_widgetsSection);
    m_titleHelp->SetText(LocalizationManager::ToUpper(Localize("Help")));
    m_soundToggle->OnValueChanged.Subscribe(this, &SettingsMobileController::OnSoundButtonClicked);
    m_facebookToggle->OnValueChanged.Subscribe(this, &SettingsMobileController::onFacebookToggleChanged);
}

// Runs on each showing and again on each player read event, so it must bear being repeated.
// Without a player or a user name, the text is filled with an empty name.
void SettingsMobileController::ShowAccount()
{
    const auto player = UserMethods::Player();
    EmojiTextExtension::DoEmojiText(
        m_accountSettings,
        Localize("Currently logged in as X", player ? player->usernameStripped().value_or("") : QString()));
    m_widgetsController->OnWillShow();
}

void SettingsMobileController::OnWillShow()
{
    ShowAccount();
    // Another device may rename the account or buy a widget while this screen is open.
    UserMethods::PlayerReadEvent().Subscribe(this, &SettingsMobileController::ShowAccount);
    Engine::SetActive(m_developerHolder, Environment::IsDevelopment());
    Engine::SetActive(m_notificationSettingsButton, true);
    // Both toggles take their state without notice; otherwise merely showing the screen would run
    // their handlers as if the player had switched them.
    m_facebookToggle->SetOnWithoutNotify(FacebookIntegration::IsLoggedIn());
    m_soundToggle->SetOnWithoutNotify(FilePersistantManager::IsSoundOn());
}

// Ends the subscription made in OnWillShow, so a hidden screen is not refreshed by player events.
void SettingsMobileController::OnWillHide()
{
    UserMethods::PlayerReadEvent().Unsubscribe(this);
}

void SettingsMobileController::OnShown()
{
    if (!Vantorra::AchievementMethods::newlyCompletedAchievements().empty())
        Vantorra::AchievementHelper::ShowAchievementDetailPopup({});
}

// The choice is stored and also applied to the sound player at once. The stored part is what
// OnWillShow reads to set the toggle next time.
void SettingsMobileController::OnSoundButtonClicked(bool isOn)
{
    if (isOn) {
        FilePersistantManager::SetSoundOn();
        SoundPlayer::Get().UnMute();
    } else {
        FilePersistantManager::SetSoundOff();
        SoundPlayer::Get().Mute();
    }
}

// Acts only when the switch and the login state differ: on while logged out starts a login, off
// while logged in logs out, and the other two cases do nothing. The login reports back to
// onFacebookLoginDone.
void SettingsMobileController::onFacebookToggleChanged(bool isOn)
{
    const bool isLoggedIn = FacebookIntegration::IsLoggedIn();
    if (isOn && !isLoggedIn)
        FacebookIntegration::Instance()->Login({this, &SettingsMobileController::onFacebookLoginDone});
    else if (!isOn && isLoggedIn)
        Platform::SocialNetwork::Get().LogOut();
}

void SettingsMobileController::onFacebookLoginDone(bool success)
{
    // After a failed login the switch goes back to off without notice, so onFacebookToggleChanged
    // does not run again. After a success it already stands at on.
    if (!success)
        m_facebookToggle->SetOnWithoutNotify(false);
}

void SettingsMobileController::onClickAccountSettings()
{
    Engine::Shielded([&] { OpenNamedView("SettingsAccountView"); });
}

void SettingsMobileController::onClickNotificationsSettings()
{
    Engine::Shielded([&] { OpenNamedView("SettingsNotificationView"); });
}

void SettingsMobileController::onClickBlockedUsers()
{
    Engine::Shielded([&] { OpenNamedView("BlockedUsersView"); });
}

void SettingsMobileController::onClickAbout()
{
    Engine::Shielded([&] { OpenNamedView("AboutVorlexView"); });
}

void SettingsMobileController::onClickLikeUsOnFacebook()
{
    Engine::Shielded([&] { OpenLink(ProductLinks::SocialPage()); });
}

void SettingsMobileController::onClickFollowUsOnTwitter()
{
    Engine::Shielded([&] { OpenLink(ProductLinks::TwitterPage()); });
}

// Without a player the lines are still complete, with user id 0 and an empty user name. The name
// is the raw one here, not the stripped form shown on the screen.
QStringList SettingsMobileController::SenderLines()
{
    const auto player = UserMethods::Player();
    const auto& device = Platform::Device::Get();
    return {
        "UserId: " + QString::number(player ? player->userId : 0),
        "Version: " + device.AppVersionName(),
        "Device: " + device.Model() + ' ' + device.OperatingSystem(),
        "Username: " + (player ? player->username.value_or("") : QString()),
    };
}

QString SettingsMobileController::SupportMailBody()
{
    const QStringList lines =
        SenderLines() + QStringList{"Please, describe your request (in English) below", "(type here):"};
    // Joins the four sender lines and the two prompt lines, then adds two line breaks, which
    // leaves an empty line after the prompt before the place to type.
    return lines.join('\n') + "\n\n";
}

QString SettingsMobileController::SupportMailLink(const QString& subject, const QString& body)
{
    // Subject and body are escaped one by one, since a bare "&" or line break in either would
    // upset the link's own structure. The address is inserted as it is.
    return "mailto:" + ProductLinks::SupportMail() + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

void SettingsMobileController::onClickSupport()
{
    Engine::Shielded([&] { OpenLink(SupportMailLink("Vorlex Feedback", SupportMailBody())); });
}

void SettingsMobileController::SendEmail()
{
    OpenLink(SupportMailLink("Vorlex test mail", "This is a test mail from Vorlex."));
}

QString SettingsMobileController::MyEscapeURL(const QString& url)
{
    // Form encoding turns a blank into "+", which a mail app would keep; a "+" of the text is already "%2B".
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(url, " "));
    // For example, "a+b c" is first encoded to "a%2Bb c", then becomes "a%2Bb+c" and at last
    // "a%2Bb%20c". The encoding has to come first, or the text's own plus signs would be turned
    // into blanks as well.
    return encoded.replace(' ', '+').replace("+", "%20");
}

void SettingsMobileController::onClickGiveUsRating()
{
    Engine::Shielded([&] { RateUsController::Open(); });
}

// Updates the achievement before the tutorial opens. The coins and ink row opens the same
// controller, but with true as the second argument and without touching the achievement.
void SettingsMobileController::onClickTutorial()
{
    Engine::Shielded([&] {
        Vantorra::Noob::UpdateNoobAchievement();
        TutorialController::Open(false, false);
    });
}

void SettingsMobileController::onClickLevelCoinsAndInk()
{
    Engine::Shielded([&] { TutorialController::Open(false, true); });
}

void SettingsMobileController::onClickHelpCenter()
{
    Engine::Shielded([&] { VorlexQorCenter::OpenForPlayer(); });
}

void SettingsMobileController::onClickShowLevelupView()
{
    Engine::Shielded([&] { LevelUpController::Open(UserMethods::GetCurrentLevelNumber(), true); });
}

void SettingsMobileController::onClickHideFpsMeter()
{
    Engine::Shielded([&] {
        // The flag starts as true, so the first click hides the meter. Find may give null, hence
        // the test.
        m_fpsMeterVisible = !m_fpsMeterVisible;
        if (FrameRateMeter* meter = FrameRateMeter::Find())
            meter->SetShown(m_fpsMeterVisible);
    });
}

// Despite the name nothing is thrown: a non-fatal report is logged, and only if a crash reporter
// is found.
void SettingsMobileController::onClickCastException()
{
    Engine::Shielded([&] {
        if (auto* reporter = Platform::CrashReporter::Find())
            reporter->LogNonFatal("A test report from the developer settings");
    });
}

void SettingsMobileController::HalfResolutionDeveloperTool()
{
    Engine::Shielded([&] {
        m_halfResolution = !m_halfResolution;
        const QSize size = Platform::Device::Get().ScreenSize();
        auto& display = Platform::Display::Get();
        // The first click asks for half the reported size, the next for double: 1080 x 2400
        // becomes 540 x 1200, and doubling that leads back. This relies on ScreenSize reporting
        // the reduced resolution by then.
        display.SetResolution(m_halfResolution ? size / 2 : size * 2);
        display.SetFullScreen(true);
    });
}

} // namespace Vorlex
