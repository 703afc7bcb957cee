/*
 * Runs the form for creating or editing a team, and the shirt picker it opens. `Open` fills the
 * form through `SetEditMode` before pushing the screen, and the user's choices stay in the
 * controls, `m_iconId` and `m_visibilityOpen` until the save button is pressed.
 * `OnClickCreateTeam` then checks the name and sends a copy of the team, and `CreateTeamDone`
 * handles the answer for both modes. The picker hands the chosen id back through a callback to
 * `ShirtSelected`, so a new shirt also stays local until it is saved.
 */
#include "teams/team/TeamCreateViewController.h"

#include "account/pictures/AvatarButtonController.h"
#include "account/pictures/AvatarFlagResources.h"
#include "connector/environment/FilePersistantManager.h"
#include "connector/messages/Utils.h"
#include "framework/core/Debug.h"
#include "framework/input/CharacterValidator.h"
#include "framework/localization/LanguagePickerViewController.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/widgets/FormRequest.h"
#include "game/rules/BoardConstants.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "teams/team/TeamViewController.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;
using Framewell::NavigationManager;
using TessaroConnector::FilePersistantManager;

namespace {

QString LanguageName(int language)
{
    return Framewell::LocalizationManager::LanguageName(language);
}

} // namespace

void TeamCreateViewController::Open(bool isEditMode)
{
    // Editing needs a loaded team to fill the form from; without one the screen does not open at
    // all.
    if (isEditMode && !TeamplayMethods::team())
        return;
    // The mode has to be set before the push, since `OnWillShow` picks the title and the language
    // by it.
    Get().SetEditMode(isEditMode);
    Get().PushScreen();
}

int TeamCreateViewController::BoardLanguage()
{
    // Turns the index of the current language into the board language. The label and the creation
    // request both use this value, so a new team gets the language that was shown.
    return int(BoardConstants::LanguageForIndex(FilePersistantManager::GetCurrentLanguage()));
}

void TeamCreateViewController::SetEditMode(bool editMode)
{
    m_isEditMode = editMode;
    // Stays null when creating, so each choice below falls back to its default: empty texts, the
    // first shirt and an open team.
    const auto team = editMode ? TeamplayMethods::team() : nullptr;
    m_teamName->SetText(team ? team->name : QString());
    m_description->SetText(team ? team->description : QString());
    ShirtSelected(team ? team->icon : kFirstShirt);
    m_language->SetColor(editMode ? m_fixedLanguageColor : m_languageColor);
    // The language of an existing team is fixed, hence the disabled button and the other label
    // colour.
    m_languageButton->SetInteractable(!editMode);
    m_visibilityOpen = team ? team->privacy : Team::kOpen;
    PrivacyChanged();
    m_save->SetText(Localize(editMode ? "Save" : "TEAM_CREATE_BUTTON"));
}

void TeamCreateViewController::OnWillShow()
{
    // A save still in flight when the screen closed left the button greyed.
    m_saveButton->SetInteractable(true);
    m_saveButton->setOpacity(1);
    const auto team = TeamplayMethods::team();
    // An edited team shows its own language, which may differ from the player's current one. Name,
    // description and shirt are not refilled here, so showing the screen again does not discard
    // what was typed.
    const int language = m_isEditMode && team ? team->language : BoardLanguage();
    m_language->SetText(LanguageName(language));
    // The title is handed over as a key, unlike the label texts, which are localized here.
    View()->HeaderTitle = m_isEditMode ? "TEAM_CREATE_EDIT_TITLE" : "TEAM_CREATE_CREATE_TITLE";
    PrivacyChanged();
}

void TeamCreateViewController::PrivacyChanged()
{
    // Any value other than 0 counts as open.
    m_privacy->SetText(Localize(m_visibilityOpen != 0 ? "TEAM_VISIBILITY_OPEN" : "TEAM_VISIBILITY_INVITE"));
}

void TeamCreateViewController::OnClickPickLanguage()
{
    Engine::Shielded([&] {
        if (!m_isEditMode)
            Framewell::LanguagePickerViewController::Open();
    });
}

void TeamCreateViewController::OnClickPrivacy()
{
    Engine::Shielded([&] {
        // Switches between 0 and 1: 1 becomes 0, and 0 becomes 1. This works only while the value
        // is one of those two.
        m_visibilityOpen = 1 - m_visibilityOpen;
        PrivacyChanged();
    });
}

void TeamCreateViewController::OnClickSelectShirt()
{
    Engine::Shielded([&] { TeamSelectShirtController::Open({this, &TeamCreateViewController::ShirtSelected}); });
}

void TeamCreateViewController::ShirtSelected(int avatarId)
{
    // Id and picture change together. The id is what `HasChanges` compares and what a save sends.
    m_iconId = avatarId;
    m_icon->SetSource(AvatarFlagResources::GetTeamAvatarFromId(avatarId));
}

void TeamCreateViewController::SetSaving(bool saving)
{
    // Changes only the look and wording of the button. Whether it can be pressed is left to
    // `HoldWhileSending` and `OnWillShow`.
    m_saveButton->setOpacity(saving ? 0.5 : 1);
    if (saving)
        m_save->SetText(Localize(m_isEditMode ? "TEAM_SAVING" : "TEAM_CREATING"));
    else
        m_save->SetText(Localize(m_isEditMode ? "Save" : "TEAM_CREATE_BUTTON"));
}

void TeamCreateViewController::ShowMessage(const QString& title, const QString& text)
{
    // Title and text are localization keys, so callers must not pass text that is already
    // translated.
    View()->ShowPopup(Framewell::SingleButtonAlertData(Localize(title), Localize(text), Localize("OK")));
}

void TeamCreateViewController::OnClickCreateTeam()
{
    Engine::Shielded([&] {
        // The question about unsaved changes saves from here too.
        if (!m_saveButton->IsInteractable())
            return;
        // The length counts UTF-16 units, so an emoji outside the basic plane counts as two. This
        // check also applies to an unchanged name in edit mode, unlike the character rule further
        // down.
        if (m_teamName->Text().size() < TeamplayHelper::MinTeamNameLength) {
            ShowMessage("TEAM_CREATE_NAME_TOO_SHORT_TITLE", "TEAM_CREATE_NAME_TOO_SHORT");
            return;
        }
        const auto loaded = TeamplayMethods::team();
        // A team named before the rule keeps its name, as the server lets it.
        const bool isNewName = !m_isEditMode || !loaded || m_teamName->Text() != loaded->name;
        if (const auto refusal = Framewell::CharacterValidator::NameRefusal(m_teamName->Text()); refusal && isNewName) {
            ShowMessage(Framewell::CharacterValidator::kNameRefusedTitle, *refusal);
            return;
        }
        // Comes after the checks, so a rejected name leaves the button with its usual look.
        SetSaving(true);
        // The loaded team takes the changes only from the server's answer, so that a refused edit leaves it as it was.
        Team team = m_isEditMode && loaded ? *loaded : Team{};
        // Only these four fields are overwritten. In edit mode the rest, such as the team id and
        // the language, come along from the copied team.
        team.name = m_teamName->Text();
        team.icon = m_iconId;
        team.description = m_description->Text();
        team.privacy = m_visibilityOpen;
        const auto done = Framewell::HoldWhileSending(
            {m_saveButton}, TeamplayMethods::ResultReceiver{this, &TeamCreateViewController::CreateTeamDone});
        if (m_isEditMode) {
            TeamplayMethods::UpdateTeam(team, done);
        } else {
            // Set for a new team only; an update keeps the language copied from the loaded team.
            team.language = BoardLanguage();
            TeamplayMethods::CreateTeam(team, done);
        }
    });
}

void TeamCreateViewController::CreateTeamDone(const std::shared_ptr<TeamResult>&, const ErrorPtr& error)
{
    // Done first for success and failure alike, so that after an error the button has its normal
    // wording again and the typed values are still there for another try.
    SetSaving(false);
    if (error) {
        // The server uses this one error for a name it does not accept, and the player is told
        // that the name is taken. Other errors end in the general connection popup.
        if (TessaroConnector::Utils::IsServerError(error, "invalid teamname")) {
            Framewell::Debug::Log("Error: invalid teamname");
            ShowMessage("TEAM_CREATE_NAME_ALREADY_TAKEN_TITLE", "TEAM_CREATE_NAME_ALREADY_TAKEN");
        } else {
            View()->ShowConnectionErrorPopup();
        }
        return;
    }
    if (m_isEditMode) {
        NavigationManager::Instance()->Pop();
        return;
    }
    // The team screen has to open first: clearing the stack keeps the root and the current screen,
    // so the finished form is removed and going back does not return to it.
    TeamViewController::Open();
    NavigationManager::Instance()->ClearStackExceptRootAndCurrent();
}

bool TeamCreateViewController::HasChanges() const
{
    const auto team = TeamplayMethods::team();
    // Without a loaded team there is nothing to compare with, and the answer is false. Language is
    // left out because it cannot change in edit mode.
    return team
        && (m_teamName->Text() != team->name || m_iconId != team->icon || m_description->Text() != team->description
            || m_visibilityOpen != team->privacy);
}

void TeamCreateViewController::OnClickClose()
{
    Engine::Shielded([&] {
        // A team that is still being created is dropped without a question, even if texts were
        // entered.
        if (!m_isEditMode || !HasChanges()) {
            NavigationManager::Instance()->Pop();
            return;
        }
        Framewell::MessageChoiceAlertData question(Localize("TEAM_CREATE_ALERT_TITLE_UNSAVED"),
                                                   Localize("TEAM_CREATE_ALERT_TEXT_UNSAVED"), Localize("Save"),
                                                   Localize("Cancel"));
        // Saving from the question passes through the same name checks as the button, and the
        // screen closes only once the server has accepted the edit.
        question.OnConfirm = {this, &TeamCreateViewController::OnClickCreateTeam};
        // Cancel discards the changes and leaves the form; it does not return to editing.
        question.OnCancel = {this, [] { NavigationManager::Instance()->Pop(); }};
        View()->ShowPopup(question);
    });
}

// The shirt picker

int TeamSelectShirtController::ShirtId(int imageSet, int n)
{
    // Pads `n` to three digits behind the set number: set 1 with 7 gives "1" + "00" + "7" = 1007,
    // and with 10 gives "1" + "0" + "10" = 1010. It holds for `n` from 1 to 99; 100 would give
    // 10100 instead of 1100.
    return (QString::number(imageSet) + (n < 10 ? "00" : "0") + QString::number(n)).toInt();
}

void TeamSelectShirtController::Open(SelectShirtControllerDelegate delegate)
{
    Get().SetData(std::move(delegate));
    Get().PushScreen();
}

void TeamSelectShirtController::SetData(SelectShirtControllerDelegate delegate)
{
    callback = std::move(delegate);
    imageSet = 1;
}

void TeamSelectShirtController::OnWillShow()
{
    // Removes cells left from an earlier showing, so that a repeated call does not fill the grid
    // twice.
    OnHidden();
    // With the default of 20 this builds ids 1001 to 1020. A missing template or container leaves
    // the grid empty.
    for (int n = 1; n <= maxNumOfAvatars && m_buttonTemplate && m_content; ++n) {
        const int id = ShirtId(imageSet, n);
        QQuickItem* button = Engine::Instantiate(m_buttonTemplate, m_content);
        // The result is used without a check, so the button template must carry an
        // `AvatarButtonController`.
        Engine::GetComponent<AvatarButtonController>(button)->SetupButton(
            id, AvatarFlagResources::GetTeamAvatarFromId(id), {this, &TeamSelectShirtController::AvatarSelected});
        cells.push_back(button);
    }
}

void TeamSelectShirtController::OnHidden()
{
    // The list is emptied before the items are destroyed, so `cells` never holds a destroyed item
    // and a second call does nothing.
    for (QQuickItem* cell : std::exchange(cells, {}))
        Engine::Destroy(cell);
}

void TeamSelectShirtController::AvatarSelected(int avatarId)
{
    // The receiver gets the id before the picker closes, so the form already has the new shirt
    // when it is visible again.
    if (callback)
        callback(avatarId);
    ClosePopup();
}

void TeamSelectShirtController::ClosePopup()
{
    Engine::Shielded([&] { NavigationManager::Instance()->Pop(); });
}

void TeamSelectShirtController::FeatureUnlocked(GameFeature feature)
{
    if (feature == GameFeature::AvatarPack1)
        SetAvatarsEnabled(true);
}

void TeamSelectShirtController::SetAvatarsEnabled(bool isEnabled)
{
    // Reaches only the cells that exist at this moment. Before the grid is built, or after it was
    // hidden, the loop does nothing.
    for (QQuickItem* cell : cells) {
        if (auto* button = Engine::GetComponent<Engine::Button>(cell))
            button->SetInteractable(isEnabled);
    }
}

} // namespace Vorlex
