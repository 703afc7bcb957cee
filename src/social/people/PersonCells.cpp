/*
 * Fills the rows that show a person, and handles the search row. A list takes a cell from its
 * table and calls one of the SetCell methods, which sets the name, picture, button and, where
 * there is a profile, m_user. Since cells are reused, what an earlier person left behind has to be
 * overwritten or hidden. Button presses go back to the list as events, while a click on the row
 * itself opens the profile from m_user.
 */
#include "social/people/PersonCells.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/profile/PlayerDetailController.h"

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using Vantorra::VorlexUser;

void PersonCellBase::CellClicked()
{
    Engine::Shielded([&] {
        if (m_user)
            PlayerDetailController::Open(m_user);
    });
}

QString PersonCellBase::Label() const
{
    // The button's `label` must hold an Engine::Label, as the converted pointer is used without a
    // check.
    return m_playButton->property("label").value<Engine::Label*>()->Text();
}

bool PersonCellBase::IsButtonEnabled() const
{
    return m_playButton->property("interactable").toBool();
}

void PersonCellBase::SetName(const TessaroConnector::User& user)
{
    // A missing name becomes an empty text, so no name of an earlier person remains.
    Framewell::EmojiTextExtension::DoEmojiText(m_playerName, user.usernameStripped().value_or(""));
}

void PersonCellBase::SetButton(const QString& key, bool enabled)
{
    SetButtonText(Localize(key), enabled);
}

// Takes text that is already localized, so that a caller can put a number into it; SetButton is
// for plain keys.
void PersonCellBase::SetButtonText(const QString& text, bool enabled)
{
    m_playButton->property("label").value<Engine::Label*>()->SetText(text);
    m_playButton->setProperty("interactable", enabled);
}

// Changes the words only and leaves `interactable` as it was.
void PersonCellBase::SetButtonLabel(const QString& key)
{
    m_playButton->property("label").value<Engine::Label*>()->SetText(Localize(key));
}

void PersonCellBase::SetBackground(const QString& background)
{
    Item()->setProperty("background", background);
}

void UserCellController::SetVorlexUser(const std::shared_ptr<VorlexUser>& user, int row)
{
    // The row is what onUserCellClicked raises, so it has to be stored at every filling.
    m_row = row;
    m_user = user;
    SetName(*user);
    m_userImage->SetImage(user, false);
}

void UserCellController::SetCellForVorlexFriend(const std::shared_ptr<VorlexUser>& user, int row, bool alreadyInvited,
                                                bool addFriend)
{
    SetVorlexUser(user, row);
    m_level->SetText(Framewell::LocalizationManager::Integer(user->GetLevel()));
    SetActive(m_starImage, true);
    // An invited friend gets "Invited" and a disabled button, whatever addFriend says.
    SetButton(alreadyInvited ? "Invited" : addFriend ? "Add" : "Play", !alreadyInvited);
}

void UserCellController::SetCellForBlockedVorlexFriend(const TessaroConnector::User& user, int row, bool blocked)
{
    // A blocked player arrives as a plain user, while the row and the profile need a VorlexUser,
    // so one is made with the name and picture fields copied. No level is copied, and the star is
    // hidden.
    auto person = VorlexUser::WithId(user.userId);
    person->username = user.username;
    person->avatarId = user.avatarId;
    person->facebookId = user.facebookId;
    person->useFacebookImage = user.useFacebookImage;
    SetVorlexUser(person, row);
    SetActive(m_starImage, false);
    SetButton(blocked ? "Unblock" : "Block", true);
}

void UserCellController::SetCellForVorlexTeamFriend(const std::shared_ptr<VorlexUser>& user, int row,
                                                    bool alreadyInvited, bool alreadyInTeam, bool addFriend,
                                                    std::optional<int> fromLevel)
{
    SetVorlexUser(user, row);
    m_realname->SetText(user->username.value_or(""));
    // The level limit matters only where "Invite" would otherwise be offered. With fromLevel 5 and
    // all three flags false, the button shows the text with 5 and is disabled; with only addFriend
    // true it says "Add" and stays enabled.
    if (fromLevel && !alreadyInvited && !alreadyInTeam && !addFriend) {
        SetButtonText(Localize("TEAM_FRIEND_FROM_LEVEL", Framewell::LocalizationManager::Integer(*fromLevel)), false);
        return;
    }
    const char* label = alreadyInvited ? "Invited"
        : alreadyInTeam                ? "TEAM_FRIEND_IN_TEAM_ALREADY"
        : addFriend                    ? "Add"
                                       : "Invite";
    SetButton(label, !alreadyInvited && !alreadyInTeam);
}

void UserCellController::SetCellForFacebookFriend(const Framewell::FacebookFriend& user, int row, bool alreadyInvited)
{
    Framewell::EmojiTextExtension::DoEmojiText(m_playerName, user.name);
    // The second line is cleared because a reused row may still show another person's name.
    m_realname->SetText({});
    m_userImage->SetImage(user);
    SetCellForFacebook(row, alreadyInvited, false);
}

void UserCellController::SetCellForFacebookFriend(const std::shared_ptr<VorlexUser>& user, const QString& realname,
                                                  int row, bool alreadyInvited)
{
    SetName(*user);
    m_realname->SetText(realname);
    m_userImage->SetImage(user, true);
    SetCellForFacebook(row, alreadyInvited, false);
}

void UserCellController::SetCellForFacebookTeamFriend(const Framewell::FacebookFriend& user, int row,
                                                      bool alreadyInvited)
{
    Framewell::EmojiTextExtension::DoEmojiText(m_playerName, user.name);
    m_realname->SetText({});
    m_userImage->SetImage(user);
    SetCellForFacebook(row, alreadyInvited, true);
}

void UserCellController::SetCellForFacebook(int row, bool alreadyInvited, bool teamInvite)
{
    m_row = row;
    SetButton(alreadyInvited ? "Invited" : teamInvite ? "Invite" : "Play", !alreadyInvited);
    // A social-network friend has no profile in the game, also when the row showed someone who has.
    m_user = nullptr;
}

void GenericUserCellController::SetCellPreviousOpponent(const std::shared_ptr<VorlexUser>& user, bool invited)
{
    m_user = user;
    // Without progress there is no level to show, so its holder is hidden and the label is left
    // alone.
    SetActive(m_levelHolder, user->userProgress.has_value());
    if (user->userProgress)
        m_level->SetText(Framewell::LocalizationManager::Integer(user->GetLevel()));
    SetGenericDataCell(user);
    SetButton(invited ? "Invited" : "Play", !invited);
}

void GenericUserCellController::SetCellPendingInvite(const std::shared_ptr<VorlexUser>& user)
{
    m_user = user;
    m_level->SetText(Framewell::LocalizationManager::Integer(user->GetLevel()));
    SetGenericDataCell(user);
    SetButtonLabel("Remove");
}

void GenericUserCellController::SetGenericDataCell(const std::shared_ptr<const TessaroConnector::User>& user)
{
    SetName(*user);
    m_userImage->SetImage(user, false);
}

void SearchFieldCellController::Start()
{
    m_placeHolderText->SetText(Localize("LIST_FRIENDS_SEARCHBOX_PLACEHOLDER"));
}

void SearchFieldCellController::ShowNotFound(const QString& name)
{
    m_placeHolderText->SetText(Localize("LIST_FRIENDS_SEARCH_NOT_FOUND", name));
}

void SearchFieldCellController::OnFinishedTyping()
{
    Engine::Shielded([&] {
        const QString text = m_inputField->Text();
        // The placeholder is reset before the event, because a handler may call ShowNotFound;
        // resetting it afterwards would wipe that message.
        m_placeHolderText->SetText(Localize("LIST_FRIENDS_SEARCHBOX_PLACEHOLDER"));
        // The editing is over, and the list may be rebuilt again.
        m_inputField->Unfocus();
        onTextFieldFinishedClicked.Raise(text);
        m_inputField->SetText({});
    });
}

} // namespace Vorlex
