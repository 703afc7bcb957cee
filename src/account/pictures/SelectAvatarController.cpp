/*
 * Fills a screen with the avatar buttons of one set and reports the chosen id to whoever opened
 * it. Init stores the set and the callback before the screen shows, because OnWillShow builds the
 * buttons from that set. A click travels from the button to AvatarSelected, which calls the
 * callback and then pops the screen.
 */
#include "account/pictures/SelectAvatarController.h"

#include "account/pictures/AvatarButtonController.h"
#include "account/pictures/AvatarFlagResources.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;

namespace {
// Leaves room for the position within the set: set 2 and position 7 give the id 2007. Positions
// start at 1 because the picture name is made by subtracting one from the last two digits.
constexpr int kIdsPerImageSet = 1000;
}

void SelectAvatarController::Init(int imageSet, SelectAvatarControllerDelegate callback)
{
    Get().SetData(imageSet, std::move(callback));
}

void SelectAvatarController::SetData(int imageSet, SelectAvatarControllerDelegate callback)
{
    m_imageSet = imageSet;
    m_callback = std::move(callback);
}

void SelectAvatarController::Awake()
{
    ScreenController::Awake();
    m_storeCell->OnFeatureUnlocked.Subscribe(this, &SelectAvatarController::FeatureUnlocked);
}

void SelectAvatarController::OnWillShow()
{
    CreateButtons();

    m_storeCell->OnWillShow();
    m_storeCell->SetForceHide(m_imageSet != kPurchasableSet);
    // The buttons must exist by now, since SetAvatarsEnabled only reaches those already in the
    // list. FeatureUnlocked turns them on again if the purchase happens while the screen is open.
    if (m_imageSet == kPurchasableSet && m_storeCell->IsLocked())
        SetAvatarsEnabled(false);
}

void SelectAvatarController::CreateButtons()
{
    // A show that overtakes a hide finds the last buttons still there.
    DestroyButtons();
    for (int position = 1; position <= maxNumOfAvatars; ++position) {
        const int avatarId = m_imageSet * kIdsPerImageSet + position;
        QQuickItem* button = Instantiate(m_buttonTemplate, m_buttonParent);
        GetComponent<AvatarButtonController>(button)->SetupButton(
            avatarId, AvatarFlagResources::GetAvatarFromId(avatarId), {this, &SelectAvatarController::AvatarSelected});
        m_buttons.push_back(GetComponent<Button>(button));
    }
}

void SelectAvatarController::DestroyButtons()
{
    // The list is emptied before the first button goes, so no pointer to a destroyed button stays
    // behind in it.
    for (Button* button : std::exchange(m_buttons, {}))
        Destroy(button);
}

void SelectAvatarController::AvatarSelected(int avatarId)
{
    m_callback(avatarId);
    ClosePopup();
}

void SelectAvatarController::ClosePopup()
{
    Engine::Shielded([&] { Framewell::NavigationManager::Instance()->Pop(); });
}

void SelectAvatarController::SetAvatarsEnabled(bool isEnabled)
{
    for (Button* button : m_buttons)
        button->SetInteractable(isEnabled);
}

void SelectAvatarController::FeatureUnlocked(Vantorra::GameFeature feature)
{
    if (feature == Vantorra::GameFeature::AvatarPack1)
        SetAvatarsEnabled(true);
}

} // namespace Vorlex
