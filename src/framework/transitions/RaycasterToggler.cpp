/*
 * Lets a TouchLayer catch touches while at least one of its child items is active. The derived
 * classes only choose which events bring a new look at the children: alerts or modal screens being
 * shown and hidden.
 */
#include "framework/transitions/RaycasterToggler.h"

#include "framework/navigation/NavigationManager.h"
#include "framework/popups/AlertViewManagerNew.h"
#include "platform/engine/controls/TouchLayer.h"

namespace Framewell {

using namespace Engine;

void RaycasterToggler::ChildrenChanged()
{
    // An empty layer catches nothing, since any_of is false for no children.
    GetComponent<TouchLayer>(Item())->SetCatchesTouches(std::ranges::any_of(Item()->childItems(), IsActive));
}

void RaycasterTogglerAlerts::Start()
{
    AlertViewManagerNew::Instance()->OnAlertShown.Subscribe(this, &RaycasterToggler::ChildrenChanged);
    AlertViewManagerNew::Instance()->OnAlertHidden.Subscribe(this, &RaycasterToggler::ChildrenChanged);
}

void RaycasterTogglerModal::Start()
{
    NavigationManager::Instance()->OnModalShown.Subscribe(this, &RaycasterToggler::ChildrenChanged);
    NavigationManager::Instance()->OnModalHidden.Subscribe(this, &RaycasterToggler::ChildrenChanged);
}

} // namespace Framewell
