/*
 * Shows and hides a screen's item and raises the events around it. Push and Pop announce the
 * change first, then either hand the item to a transition that reports through a callback, or
 * switch it at once and report immediately.
 */
#include "framework/navigation/ViewController.h"

#include "framework/navigation/NavigationManager.h"
#include "framework/transitions/SceneObjectExtensions.h"

namespace Framewell {

using namespace Engine;

void ViewController::Push(bool animated)
{
    BeginShow();
    if (animated)
        SceneObjectExtensions::CustomActivate(Item(), true, {}, Reporter(OnShown));
    else
        SwitchAtOnce(true);
}

void ViewController::Pop(bool animated)
{
    OnWillHide.Raise();
    if (animated)
        SceneObjectExtensions::CustomActivate(Item(), false, {}, Reporter(OnHidden));
    else
        SwitchAtOnce(false);
}

void ViewController::OnBackButtonPressed()
{
    if (closeWithAndroidBackButton)
        NavigationManager::Instance()->Pop();
    OnBackPressed.Raise();
}

void ViewController::BeginShow()
{
    Clock::SetTargetFrameRate(int(targetFramerate));
    OnWillShow.Raise();
}

void ViewController::SwitchAtOnce(bool isShown)
{
    // A transition still running would go on changing the item after the switch, so it is
    // cancelled first.
    if (auto* transition = GetComponent<Transition>(Item()))
        transition->CancelTransition();
    SetActive(Item(), isShown);
    (isShown ? OnShown : OnHidden).Raise();
}

Callback<> ViewController::Reporter(const Event<>& event)
{
    // The lambda keeps a reference to the event, so pass only an event that lives as long as this
    // controller, such as its own members.
    return {this, [&event] { event.Raise(); }};
}

} // namespace Framewell
