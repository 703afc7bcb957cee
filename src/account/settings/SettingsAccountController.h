/*
 * Declares the account screen, whose QML items reach the class through the bound properties and
 * call its invokable methods. Two flags track unsaved work, one for the user name alone and one
 * for other settings, and HasPendingChanges joins them. OnSave is the entry from QML, while Save
 * returns a result that C++ callers have to look at. The picture rows meet in OpenAvatarPicker
 * with a set number.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "connector/messages/Error.h"
#include "framework/input/NativeInputField.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/users/VorlexSessionUser.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Toggle.h"

#include <QQmlComponent>

namespace Vorlex {

/// The player's account: user name, e-mail, password and picture, saved through the header's Save button, and the
/// way out. It works on an edited copy of the player until saving.
class SettingsAccountController : public Framewell::ScreenController, public Engine::Role<SettingsAccountController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)
    Q_PROPERTY(Vorlex::ToggleUserImage* facebookAvatar MEMBER m_facebookAvatar)
    Q_PROPERTY(Engine::Label* usernameText MEMBER m_usernameText)
    Q_PROPERTY(Framewell::NativeInputField* usernameField MEMBER m_usernameField)
    Q_PROPERTY(Engine::InputField* emailField MEMBER m_emailField)
    Q_PROPERTY(Engine::InputField* passwordField MEMBER m_passwordField)
    Q_PROPERTY(Engine::InputField* retypePasswordField MEMBER m_retypePasswordField)
    Q_PROPERTY(Engine::Label* changeEmailTitle MEMBER m_changeEmailTitle)
    Q_PROPERTY(Engine::Label* selectProfileImageTitle MEMBER m_selectProfileImageTitle)
    Q_PROPERTY(Engine::Toggle* useFacebookProfile MEMBER m_useFacebookProfile)
    Q_PROPERTY(QQmlComponent* usernamePopupTemplate MEMBER m_usernamePopupTemplate)

public:
    using PlayerPtr = std::shared_ptr<Vantorra::VorlexSessionUser>;

    static constexpr int kShortestPassword = 5;

    static void Open() { Get().PushScreen(); }

    Q_INVOKABLE void UpdateUsername(const QString& username);
    Q_INVOKABLE void SetPassword(const QString& password);
    Q_INVOKABLE void SetEmail(const QString& email);
    // Save is marked nodiscard, so the cast drops its result on purpose; code that must know about
    // a refused password calls Save itself.
    Q_INVOKABLE void OnSave() { (void)Save(); }
    /// Sends what has changed; false when a password is refused.
    [[nodiscard]] bool Save();
    Q_INVOKABLE void LogoutClicked();
    // The three picture rows differ only in the number they pass on: 0 here, 1 for females and 2
    // for Halloween. Keep these numbers in step with what OpenAvatarPicker expects.
    Q_INVOKABLE void AvatarsMalesClicked()
    {
        Engine::Shielded([&] { OpenAvatarPicker(0); });
    }
    Q_INVOKABLE void AvatarsFemalesClicked()
    {
        Engine::Shielded([&] { OpenAvatarPicker(1); });
    }
    Q_INVOKABLE void AvatarsHalloweenClicked()
    {
        Engine::Shielded([&] { OpenAvatarPicker(2); });
    }
    void AvatarSelected(int avatarId);
    void FacebookAvatarSelected(bool isOn);
    void onFacebookLoginDone(bool success);

    void SelectUsernameFromPopup(const QString& username);

    // True as soon as either flag is set, so a rename alone counts as a pending change.
    [[nodiscard]] bool HasPendingChanges() const { return m_settingsDirty || m_settingsUsernameDirty; }
    // Hands out the shared pointer itself, not a copy of the player: a change made through it
    // shows up in this screen's edited user. It is null until an edited user has been assigned.
    [[nodiscard]] const PlayerPtr& EditUser() const { return m_editUser; }

protected:
    void Awake() override;
    void Start() override;
    void OnWillShow() override;
    void OnBackPressed() override;

private:
    [[nodiscard]] bool ShouldUpdateUsername() const;
    [[nodiscard]] bool ShouldUpdatePassword() const;
    [[nodiscard]] bool ValidatePasswordLength() const;
    [[nodiscard]] bool ValidatePasswordMatching() const;
    [[nodiscard]] bool ShouldUpdateEmail() const;

    void PrepareEditCopy();
    void ShowSaveButton(bool isShown);
    void ShowNotice(const QString& title, const QString& body);
    void SendUsername(const QString& username);
    void CallbackUpdateUsername(const PlayerPtr& user, const TessaroConnector::ErrorPtr& error);
    void ShowSuggestUsernamePopup(const TessaroConnector::ErrorPtr& error);
    void ShowUsername();
    // Only records the wish to save; nothing is sent or closed by this call.
    void TrySaveAndClose() { m_saveSettings = true; }
    void ConfirmSavePopupClosed();
    void OpenAvatarPicker(int imageSet);
    // Draws from the edited user, so a picture that is not saved yet can be seen. The avatar item
    // must be bound before this is called.
    void ShowEditPicture() { m_avatar->SetImage(m_editUser); }

    // The item pointers are null until QML binds them through the properties above.
    ToggleUserImage* m_avatar = nullptr;
    ToggleUserImage* m_facebookAvatar = nullptr;
    Engine::Label* m_usernameText = nullptr;
    Framewell::NativeInputField* m_usernameField = nullptr;
    Engine::InputField* m_emailField = nullptr;
    Engine::InputField* m_passwordField = nullptr;
    Engine::InputField* m_retypePasswordField = nullptr;
    Engine::Label* m_changeEmailTitle = nullptr;
    Engine::Label* m_selectProfileImageTitle = nullptr;
    Engine::Toggle* m_useFacebookProfile = nullptr;
    QQmlComponent* m_usernamePopupTemplate = nullptr;
    // A QPointer turns null by itself when the button is destroyed, so test it before each use.
    QPointer<QQuickItem> m_saveHeaderButton;

    bool m_settingsDirty = false;
    bool m_settingsUsernameDirty = false;
    PlayerPtr m_editUser;
    bool m_comingFromAvatarSelection = false;
    bool m_saveSettings = false;
    /// The player's name before a rename that is on its way, to put back if the server refuses it.
    std::optional<QString> m_nameBeforeRename;
};

} // namespace Vorlex
