/*
 * Lets the player change name, e-mail, password and picture on a separate copy of the user, which
 * Save then carries over to the real player. The field handlers write to the copy and set one of
 * two dirty flags, one for the name and one for the rest, because the name goes to the server by
 * its own call. PrepareEditCopy has to run before the handlers have a copy to write to. A refused
 * name is rolled back in CallbackUpdateUsername. Linking a social-network account is the
 * exception: its id is sent at once, without waiting for Save.
 */
#include "account/settings/SettingsAccountController.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/login/LoginViewController.h"
#include "account/login/RegisterUserViewController.h"
#include "account/login/UsernameSuggestions.h"
#include "account/pictures/SelectAvatarController.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "connector/wire/Encryption.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/input/CharacterValidator.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/InstantiatedViews.h"
#include "framework/popups/AlertViewManagerNew.h"
#include "framework/transitions/SceneObjectExtensions.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/header/HeaderController.h"
#include "home/main/MainViewController.h"
#include "platform/engine/Shielded.h"
#include "platform/native/SocialNetwork.h"

namespace Vorlex {

using namespace Framewell;
using namespace TessaroConnector;
using Vantorra::UserMethods;

void SettingsAccountController::Awake()
{
    ScreenController::Awake();
    if (Engine::Button* save = HeaderController::Instance()->GetButton(HeaderButtonOption::Save)) {
        m_saveHeaderButton = save;
        // The header's button isn't this screen's own, so a click counts only while this screen is
        // the current one.
        save->OnClick.Subscribe(this, [this] {
            if (NavigationManager::Instance()->CurrentView() == View())
                OnSave();
        });
    }
    m_useFacebookProfile->OnValueChanged.Subscribe(this, &SettingsAccountController::FacebookAvatarSelected);
    m_usernameField->OnValueChanged.Subscribe(this, &SettingsAccountController::UpdateUsername);
    m_emailField->OnValueChanged.Subscribe(this, &SettingsAccountController::SetEmail);
    m_passwordField->OnValueChanged.Subscribe(this, &SettingsAccountController::SetPassword);
    m_retypePasswordField->OnValueChanged.Subscribe(this, &SettingsAccountController::SetPassword);
}

void SettingsAccountController::Start()
{
    m_usernameField->Filter()->Add(RegisterUserViewController::UserNameValidate);
}

void SettingsAccountController::OnWillShow()
{
    // Changes left pending when the screen was last closed still show the button, though the copy starts afresh.
    const bool isPending = HasPendingChanges();
    // The flag is read and cleared in one step, so it spares the copy for a single show. Without
    // it, coming back from the avatar picker would throw away the new avatar and all other edits.
    // The pending state is asked for beforehand because PrepareEditCopy clears the dirty flags.
    if (!std::exchange(m_comingFromAvatarSelection, false))
        PrepareEditCopy();
    ShowSaveButton(isPending);
}

void SettingsAccountController::PrepareEditCopy()
{
    const PlayerPtr player = UserMethods::Player();
    // A new object rather than the player itself, so edits that are never saved leave the player
    // untouched. Without a player the copy keeps its default values.
    m_editUser = std::make_shared<Vantorra::VorlexSessionUser>();
    if (player) {
        m_editUser->userId = player->userId;
        m_editUser->facebookId = player->facebookId;
        m_editUser->avatarId = player->avatarId;
        m_editUser->useFacebookImage = player->useFacebookImage;
    }
    // Setting the fields tells the handlers, so the flags are cleared after.
    m_passwordField->SetText({});
    m_retypePasswordField->SetText({});
    m_usernameField->SetText({});
    ShowUsername();
    m_avatar->SetImage(m_editUser);
    if (m_editUser->facebookId)
        m_facebookAvatar->SetImage(m_editUser, true);
    // Set without notice, since FacebookAvatarSelected would otherwise mark the settings as
    // changed or even start a login.
    m_useFacebookProfile->SetOnWithoutNotify(FacebookIntegration::IsLoggedIn() && m_editUser->useFacebookImage);
    m_emailField->SetText(player ? player->email.value_or("") : QString());
    // Setting the text may have run SetEmail, which stores a plain string in the copy. This puts
    // back the player's own value, including the case of no address. The username is reset below
    // for the same reason.
    m_editUser->email = player ? player->email : std::nullopt;
    m_editUser->username.reset();
    m_settingsDirty = false;
    m_settingsUsernameDirty = false;
    m_changeEmailTitle->SetText(LocalizationManager::ToUpper(Localize("Change e-mail or password")));
    m_selectProfileImageTitle->SetText(LocalizationManager::ToUpper(Localize("Select profile picture")));
}

void SettingsAccountController::ShowUsername()
{
    const PlayerPtr player = UserMethods::Player();
    EmojiTextExtension::DoEmojiText(m_usernameText, player ? player->usernameStripped().value_or("") : QString());
}

void SettingsAccountController::ShowSaveButton(bool isShown)
{
    // The header takes its buttons from the screen each time the screen shows.
    QList<HeaderButtonOption>& buttons = View()->HeaderButtons;
    // Removed first in either case, so repeated calls with true never list the button twice.
    buttons.removeAll(HeaderButtonOption::Save);
    if (isShown)
        buttons.append(HeaderButtonOption::Save);
    // The list serves the next show; a screen that is already open needs its button switched
    // directly. On another screen the shared button is left alone.
    if (m_saveHeaderButton && NavigationManager::Instance()->CurrentView() == View())
        SceneObjectExtensions::CustomActivate(m_saveHeaderButton, isShown);
}

// An empty name never counts as a change, and neither does the name the player already has. Typing
// a letter and deleting it again therefore sends nothing.
bool SettingsAccountController::ShouldUpdateUsername() const
{
    const PlayerPtr player = UserMethods::Player();
    const QString name = m_editUser->username.value_or("");
    return !name.isEmpty() && (!player || player->username != name);
}

// Both fields must hold something. With either one empty, Save leaves the password alone and goes
// on with the other settings.
bool SettingsAccountController::ShouldUpdatePassword() const
{
    return !m_passwordField->Text().isEmpty() && !m_retypePasswordField->Text().isEmpty();
}

bool SettingsAccountController::ValidatePasswordLength() const
{
    return m_passwordField->Text().size() >= kShortestPassword
        && m_retypePasswordField->Text().size() >= kShortestPassword;
}

bool SettingsAccountController::ValidatePasswordMatching() const
{
    return m_passwordField->Text() == m_retypePasswordField->Text();
}

// Clearing the field isn't a change, so the player keeps the old address.
bool SettingsAccountController::ShouldUpdateEmail() const
{
    const PlayerPtr player = UserMethods::Player();
    const QString email = m_editUser->email.value_or("");
    return !email.isEmpty() && (!player || player->email != email);
}

void SettingsAccountController::UpdateUsername(const QString& username)
{
    // The field can report a change before the first show has made a copy.
    if (!m_editUser)
        return;
    m_editUser->username = username;
    if (ShouldUpdateUsername())
        ShowSaveButton(true);
    // Set even if the name equals the current one, because Save asks ShouldUpdateUsername again
    // before it sends anything.
    m_settingsUsernameDirty = true;
}

// The text isn't kept here: Save reads both password fields itself, which is why one handler can
// serve the two of them.
void SettingsAccountController::SetPassword(const QString& /*password*/)
{
    ShowSaveButton(true);
    m_settingsDirty = true;
}

void SettingsAccountController::SetEmail(const QString& email)
{
    if (!m_editUser)
        return;
    ShowSaveButton(true);
    m_editUser->email = email;
    m_settingsDirty = true;
}

// Returns true once everything has been handed over, not once the server has agreed. On false the
// dirty flags stay set, so the player can correct the input and save again. Only a missing player
// or copy fails without a notice.
bool SettingsAccountController::Save()
{
    const PlayerPtr player = UserMethods::Player();
    if (!player || !m_editUser)
        return false;
    if (m_settingsUsernameDirty && ShouldUpdateUsername()) {
        // Nothing is sent until the name is one that the server takes.
        if (const auto refusal = CharacterValidator::NameRefusal(*m_editUser->username)) {
            ShowNotice(CharacterValidator::kNameRefusedTitle, *refusal);
            return false;
        }
        // Sent before the password is checked. If the password is then refused, the next Save
        // doesn't send the name again, because the player already carries it and
        // ShouldUpdateUsername says no.
        SendUsername(*m_editUser->username);
    }

    if (m_settingsDirty) {
        if (ShouldUpdatePassword()) {
            // The checks come before any field of the player is written, so a refused password
            // leaves e-mail and picture unsent as well.
            if (!ValidatePasswordLength()) {
                ShowNotice("Too short password", "Password must contain at least 5 characters");
                return false;
            }
            if (!ValidatePasswordMatching()) {
                ShowNotice("Wrong password", "Passwords does not match");
                return false;
            }
            player->password = Encryption::Encode(m_passwordField->Text());
        }
        if (ShouldUpdateEmail())
            player->email = m_editUser->email;
        player->useFacebookImage = m_editUser->useFacebookImage;
        player->avatarId = m_editUser->avatarId;
        UserMethods::UpdateUser(player, {this, [] {}});
    }

    m_settingsDirty = false;
    m_settingsUsernameDirty = false;
    ShowSaveButton(false);
    return true;
}

void SettingsAccountController::ShowNotice(const QString& title, const QString& body)
{
    View()->ShowPopup(SingleButtonAlertData(Localize(title), Localize(body), Localize("OK")));
}

// Needs a player, which both callers check first.
void SettingsAccountController::SendUsername(const QString& username)
{
    // The player takes the new name at once, so that a change of the player sent after it carries the new name and
    // not the old one.
    const PlayerPtr player = UserMethods::Player();
    // Keeps the oldest unconfirmed name only. Going from A to B and on to C before an answer
    // arrives still leaves A here, since B was never confirmed.
    if (!m_nameBeforeRename)
        m_nameBeforeRename = player->username;
    player->username = username;
    // Carries just the id and the new name, so this request can't change other fields along the
    // way.
    auto rename = std::make_shared<Vantorra::VorlexSessionUser>();
    rename->userId = player->userId;
    rename->username = username;
    UserMethods::UpdateUsername(rename, {this, &SettingsAccountController::CallbackUpdateUsername});
}

void SettingsAccountController::CallbackUpdateUsername(const PlayerPtr& user, const ErrorPtr& error)
{
    const PlayerPtr player = UserMethods::Player();
    // Rolls back only if the player still has the name that failed. If B is refused after the
    // player has moved on to C, C stays in place until its own answer.
    if (error && player && user && player->username == user->username) {
        player->username = std::exchange(m_nameBeforeRename, std::nullopt).value_or(QString());
        ShowUsername();
    }
    // Comes after the rollback, so the old name is already back while the player looks at the
    // suggestions.
    if (Utils::IsServerError(error, ServerError::USER_ALREADY_EXIST)) {
        ShowSuggestUsernamePopup(error);
        return;
    }
    if (error)
        return;
    m_nameBeforeRename.reset();
    ShowUsername();
}

void SettingsAccountController::ShowSuggestUsernamePopup(const ErrorPtr& error)
{
    MultipleChoiceAlertData popup = UsernameSuggestionPopup(error);
    popup.OnConfirmChoice = {this, &SettingsAccountController::SelectUsernameFromPopup};
    AlertViewManagerNew::Instance()->Show(m_usernamePopupTemplate, popup);
}

void SettingsAccountController::SelectUsernameFromPopup(const QString& username)
{
    // The popup can outlive the player's session, and SendUsername uses the player without a check
    // of its own.
    if (UserMethods::Player())
        SendUsername(username);
}

// Leaves at once if nothing is pending. Otherwise leaving waits for the popup:
// ConfirmSavePopupClosed runs when it is hidden and decides whether the screen is popped.
void SettingsAccountController::OnBackPressed()
{
    if (!HasPendingChanges()) {
        NavigationManager::Instance()->Pop();
        return;
    }
    MessageChoiceAlertData popup(Localize("Account settings modified"), Localize("Do you want to save your settings?"),
                                 Localize("Save"), Localize("Cancel"));
    popup.OnConfirm = {this, &SettingsAccountController::TrySaveAndClose};
    popup.OnHidden = {this, &SettingsAccountController::ConfirmSavePopupClosed};
    View()->ShowPopup(popup);
}

void SettingsAccountController::ConfirmSavePopupClosed()
{
    // Without the wish to save, the screen closes and Save isn't called. With it, the screen
    // closes only if Save succeeds, so a notice about a bad password leaves the player on the
    // form.
    if (!m_saveSettings || Save())
        NavigationManager::Instance()->Pop();
    // Cleared after each popup, so an earlier yes doesn't answer for the next one.
    m_saveSettings = false;
}

void SettingsAccountController::LogoutClicked()
{
    Engine::Shielded([&] {
        UserMethods::Logout();
        if (FacebookIntegration::IsLoggedIn())
            Platform::SocialNetwork::Get().LogOut();
        FacebookIntegration::ForgetPlayer();
        MainViewController::Clear();
        LoginViewController::Open();
    });
}

void SettingsAccountController::OpenAvatarPicker(int imageSet)
{
    // Tells the next OnWillShow to keep the edit copy, even if the player leaves the picker
    // without a choice.
    m_comingFromAvatarSelection = true;
    InstantiatedViews::Instance()->OpenView(
        "SettingsAvatarSelectionView", false, Item()->parentItem(),
        {this, [this, imageSet] {
             // The set is captured by value, so it is still valid if the view calls back after
             // this method has returned.
             SelectAvatarController::Init(imageSet, {this, &SettingsAccountController::AvatarSelected});
         }});
}

// Runs before the picker pops, so the copy and the dirty flag are up to date when this screen
// shows again. Choosing an avatar also gives up the social-network picture, and the toggle is
// moved without notice to keep FacebookAvatarSelected from running for it.
void SettingsAccountController::AvatarSelected(int avatarId)
{
    m_comingFromAvatarSelection = true;
    m_editUser->avatarId = avatarId;
    m_editUser->useFacebookImage = false;
    m_useFacebookProfile->SetOnWithoutNotify(false);
    ShowEditPicture();
    m_settingsDirty = true;
}

void SettingsAccountController::FacebookAvatarSelected(bool isOn)
{
    if (isOn) {
        // A player who is already logged in takes the same path as one whose login has just
        // succeeded, so the id is read and sent in both cases.
        if (FacebookIntegration::IsLoggedIn())
            onFacebookLoginDone(true);
        else
            FacebookIntegration::Instance()->Login({this, &SettingsAccountController::onFacebookLoginDone});
        return;
    }
    m_editUser->useFacebookImage = false;
    ShowEditPicture();
    m_settingsDirty = true;
}

void SettingsAccountController::onFacebookLoginDone(bool success)
{
    if (!success) {
        // The login was cancelled or failed, so the toggle goes back, and the copy keeps the
        // picture it had.
        m_useFacebookProfile->SetOnWithoutNotify(false);
        return;
    }
    ShowSaveButton(true);
    // The token is there at once; the profile arrives only after its own query.
    const QString socialId = FacebookIntegration::CurrentUserId();
    m_editUser->useFacebookImage = true;
    m_editUser->facebookId = socialId;
    ShowEditPicture();
    m_facebookAvatar->SetImage(m_editUser, true);
    // Only the id goes to the server here. The wish to use the picture stays in the copy until
    // Save, so leaving without saving links the account but keeps the old picture. An empty id is
    // not sent.
    if (const PlayerPtr player = UserMethods::Player(); player && !socialId.isEmpty()) {
        player->facebookId = socialId;
        UserMethods::UpdateUser(player, {this, [] {}});
    }
    m_settingsDirty = true;
}

} // namespace Vorlex
