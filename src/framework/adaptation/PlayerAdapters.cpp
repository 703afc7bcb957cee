/*
 * Shows or hides items according to the player's progress and features. The header reacts once, to
 * the first progress refresh after Start, while the feature toggle runs again at each showing of
 * its screen.
 */
#include "framework/adaptation/PlayerAdapters.h"

#include "framework/navigation/ViewController.h"
#include "framework/transitions/SceneObjectExtensions.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

using Vantorra::GameConfigurationMethods;
using Vantorra::UserMethods;

void HeaderEnabler::Start()
{
    Engine::SetActive(m_header, false);
    UserMethods::RegisterUserProgressRefreshedListener({this, &HeaderEnabler::ShowHeader});
}

void HeaderEnabler::ShowHeader()
{
    SceneObjectExtensions::CustomActivate(m_header, true);
    // One refresh is enough: later ones must not show the header again if something else has
    // hidden it.
    UserMethods::UnregisterUserProgressRefreshedListener(this);
}

void FeatureViewToggler::Awake()
{
    // The item must sit below a ViewController, because the result is used without a check.
    Engine::GetComponentInParent<ViewController>(Item())->OnWillShow.Subscribe(this, &FeatureViewToggler::UpdateState);
}

void FeatureViewToggler::UpdateState()
{
    // A feature without a description leaves the target as it is, neither shown nor hidden.
    const bool isDescribed =
        GameConfigurationMethods::GetFeatureInfoForFeature(feature).feature != Vantorra::GameFeature::Unknown;
    if (isDescribed && m_targetObject)
        Engine::SetActive(m_targetObject, GameConfigurationMethods::IsFeatureAvailable(feature));
}

} // namespace Framewell
