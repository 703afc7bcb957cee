/*
 * Switches a booster button between its available and activated looks and opens the shared popup
 * for it. OpenPopup blocks further taps, and the popup later calls UpdateView, which derives the
 * look from the stored booster state and so frees the button or keeps it blocked.
 */
#include "shop/boosters/BoosterABButton.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "shop/ads/AdsRewardedVideo.h"
#include "shop/boosters/ActivateBoosterPopup.h"

namespace Vorlex {

using TessaroConnector::FilePersistantManager;

void BoosterABButton::OpenPopup(bool rotate)
{
    Engine::Shielded([&] {
        if (!m_popup)
            return;
        if (m_button)
            m_button->SetInteractable(false);
        // The popup needs its button before it becomes active, because its OnEnable reads the
        // booster's price from it.
        m_popup->Initialize(this, rotate);
        Engine::SetActive(m_popup->Item(), true);
    });
}

void BoosterABButton::UpdateView()
{
    if (FilePersistantManager::IsBoosterActivated(m_boosterName)) {
        Framewell::Debug::Log("Booster Is active " + m_boosterName);
        SetActive();
        Fire("BoosterActivatedIn");
    } else {
        // SetInactive leaves the flair as it is, hence the separate update.
        SetInactive();
        UpdateFlairState();
    }
}

// Does not read the stored state, and plays a different animation from the one UpdateView uses for
// an already active booster.
void BoosterABButton::Activate()
{
    SetActive();
    Fire("ActivateBooster");
}

void BoosterABButton::SetActive()
{
    if (m_button)
        m_button->SetInteractable(false);
    if (m_flair)
        Engine::SetActive(m_flair, false);
}

void BoosterABButton::SetInactive()
{
    Fire("BoosterInteractiveIn");
    if (m_button)
        m_button->SetInteractable(true);
}

void BoosterABButton::UpdateFlairState()
{
    if (m_flair)
        Engine::SetActive(m_flair,
                          AdsRewardedVideo::CanShowAd() && !FilePersistantManager::IsBoosterActivated(m_boosterName));
}

bool BoosterABButton::IsFlairActive() const
{
    return m_flair && Engine::IsActive(m_flair);
}

void BoosterABButton::Fire(const QString& trigger) const
{
    // A trigger the animator does not have is skipped without an error.
    if (m_buttonAnimator && m_buttonAnimator->Find(trigger))
        m_buttonAnimator->Play(trigger);
}

} // namespace Vorlex
