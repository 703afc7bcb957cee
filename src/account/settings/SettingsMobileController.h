#pragma once

#include "account/facebook/FacebookIntegration.h"
#include "framework/navigation/ScreenController.h"
#include "game/widgets/SettingsWidgetsController.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Toggle.h"

namespace Vorlex {

/// The settings menu: the account, sound and social-network switches, the ways to the other settings screens, help,
/// and in development builds the developer rows.
class SettingsMobileController : public Framewell::ScreenController, public Engine::Role<SettingsMobileController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* accountSettings MEMBER m_accountSettings)
    Q_PROPERTY(Engine::Label* titleSettings MEMBER m_titleSettings)
    Q_PROPERTY(Engine::Label* titleSocial MEMBER m_titleSocial)
    Q_PROPERTY(Engine::Label* titleWidgets MEMBER m_titleWidgets)
    Q_PROPERTY(QQuickItem* widgetsSection MEMBER m_widgetsSection)
    Q_PROPERTY(Engine::Label* titleHelp MEMBER m_titleHelp)
    Q_PROPERTY(Engine::Toggle* facebookToggle MEMBER m_facebookToggle)
    Q_PROPERTY(Engine::Toggle* soundToggle MEMBER m_soundToggle)
    Q_PROPERTY(QQuickItem* notificationSettingsButton MEMBER m_notificationSettingsButton)
    Q_PROPERTY(QQuickItem* developerHolder MEMBER m_developerHolder)

public:
    static void Open() { Get().PushScreen(); }

    void OnSoundButtonClicked(bool isOn);
    void onFacebookToggleChanged(bool isOn);
    void onFacebookLoginDone(bool success);

    Q_INVOKABLE void onClickAccountSettings();
    Q_INVOKABLE void onClickNotificationsSettings();
    Q_INVOKABLE void onClickBlockedUsers();
    Q_INVOKABLE void onClickAbout();
    Q_INVOKABLE void onClickLikeUsOnFacebook();
    Q_INVOKABLE void onClickFollowUsOnTwitter();
    Q_INVOKABLE void onClickSendVorlexToYourFriends() { }
    Q_INVOKABLE void onClickSupport();
    Q_INVOKABLE void onClickGiveUsRating();
    Q_INVOKABLE void onClickTutorial();
    Q_INVOKABLE void onClickLevelCoinsAndInk();
    Q_INVOKABLE void onClickHelpCenter();

    // The developer rows.
    Q_INVOKABLE void onClickShowLevelupView();
    Q_INVOKABLE void onClickHideFpsMeter();
    Q_INVOKABLE void onClickCastException();
    Q_INVOKABLE void HalfResolutionDeveloperTool();
    /// Opens a test mail to the support address.
    static void SendEmail();

    /// Percent-encodes a text for a link, with blanks as "%20".
    [[nodiscard]] static QString MyEscapeURL(const QString& url);
    /// The support mail's body about the player and the device.
    [[nodiscard]] static QString SupportMailBody();
    /// The lines of a mail to support that tell who sends it, from which version and device.
    [[nodiscard]] static QStringList SenderLines();
    /// The link that opens a mail to the support address.
    [[nodiscard]] static QString SupportMailLink(const QString& subject, const QString& body);

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

private:
    void ShowAccount();

    Engine::Label* m_accountSettings = nullptr;
    Engine::Label* m_titleSettings = nullptr;
    Engine::Label* m_titleSocial = nullptr;
    Engine::Label* m_titleWidgets = nullptr;
    QQuickItem* m_widgetsSection = nullptr; ///< Carries m_widgetsController.
    SettingsWidgetsController* m_widgetsController = nullptr;
    Engine::Label* m_titleHelp = nullptr;
    Engine::Toggle* m_facebookToggle = nullptr;
    Engine::Toggle* m_soundToggle = nullptr;
    QQuickItem* m_notificationSettingsButton = nullptr;
    QQuickItem* m_developerHolder = nullptr;

    bool m_fpsMeterVisible = true;
    bool m_halfResolution = false;
};

} // namespace Vorlex
