/*
 * Keeps a button in step with its feature: whether the feature is released and available picks one
 * of three displays, and Show applies it to the items. This happens on enabling and again at each
 * progress refresh, until disabling removes the listener.
 */
#include "shop/gating/FeatureButtonBlocker.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using Framewell::Localize;
using Vantorra::GameConfigurationMethods;

void FeatureButtonBlocker::OnEnable()
{
    UpdateState();
    Vantorra::UserMethods::RegisterUserProgressRefreshedListener(
        {this, &FeatureButtonBlocker::OnUserProgressRefreshed});
}

void FeatureButtonBlocker::OnDisable()
{
    Vantorra::UserMethods::UnregisterUserProgressRefreshedListener(this);
}

void FeatureButtonBlocker::UpdateState()
{
    const bool released = GameConfigurationMethods::IsFeatureReleased(feature);
    if (released && GameConfigurationMethods::IsFeatureAvailable(feature)) {
        Show(true, {});
        return;
    }
    if (!released) {
        // Without settings it is too early to promise anything, so the ribbon reads as loading
        // rather than coming soon.
        Show(false, Localize(Vantorra::CommonMethods::GetSettings() ? "RIBBON_COMING_SOON" : "Loading..."));
        return;
    }
    // Released but not available, so the ribbon names the level that the feature needs.
    Show(false, Localize("RIBBON_TEXT_LONG", GameConfigurationMethods::GetLevelForFeature(feature)));
}

void FeatureButtonBlocker::Show(bool isReachable, const QString& ribbon)
{
    if (m_button)
        m_button->SetInteractable(isReachable);
    if (m_imageToHide)
        Engine::SetActive(m_imageToHide, isReachable);
    if (m_ribbonImage)
        Engine::SetActive(m_ribbonImage, !isReachable);
    if (m_ribbonText) {
        Engine::SetActive(m_ribbonText, !isReachable);
        m_ribbonText->SetText(ribbon);
    }
}

} // namespace Vorlex
