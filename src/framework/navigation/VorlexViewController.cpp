/*
 * Slides a screen in and out according to its place in the navigation stack, and raises alerts
 * from its templates. Modal screens and unanimated pops go to the base class. An animated pop
 * leaves the item active until the activator calls TriggerHiddenCallback, and m_isSlidingOut marks
 * that interval for a Push that arrives within it.
 */
#include "framework/navigation/VorlexViewController.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationManager.h"
#include "framework/popups/AlertViewManagerNew.h"
#include "framework/transitions/CustomActivator.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "platform/engine/scene/Transform.h"

#include <utility>

namespace Framewell {

using namespace Engine;
using Vantorra::TessaroEvents;

void VorlexViewController::Awake()
{
    // The flag is read once, here, so setting it later changes nothing. Since Push also raises
    // OnShown for a screen already in view, that is logged too.
    if (m_trackOnShow)
        OnShown.Subscribe(this, [this] { TessaroEvents::LogEvent(Vantorra::Event::GuiShown, Item()->objectName()); });
}

void VorlexViewController::Push(bool animated)
{
    if (isModal) {
        SetLocalPosition(Item(), {0, 0});
        ViewController::Push(animated);
        return;
    }
    BeginShow();

    // A screen on its way out is still active, but has to come back.
    const bool wasSlidingOut = std::exchange(m_isSlidingOut, false);
    // A screen already in view needs no slide, but whoever waits for OnShown still gets it.
    if (IsActive(Item()) && !wasSlidingOut) {
        OnShown.Raise();
        return;
    }
    if (!animated) {
        SwitchAtOnce(true);
        return;
    }
    SetActive(Item(), true);
    auto* activator = GetComponent<VorlexCustomActivator>(Item());
    // The stack decides the side: a screen it already holds enters with ShowRight, another with
    // ShowLeft. Pop mirrors this with HideLeft and HideRight, so the result depends on the stack
    // as it stands at the moment of the call.
    if (IsStacked())
        activator->ShowRight(Reporter(OnShown));
    else
        activator->ShowLeft(Reporter(OnShown));
}

void VorlexViewController::Pop(bool animated)
{
    if (isModal || !animated) {
        // The base class completes this hide, so no slide of this class is left to wait for.
        m_isSlidingOut = false;
        ViewController::Pop(animated);
        return;
    }
    OnWillHide.Raise();
    m_isSlidingOut = true;
    auto* activator = GetComponent<VorlexCustomActivator>(Item());
    if (IsStacked())
        activator->HideLeft({this, &VorlexViewController::TriggerHiddenCallback});
    else
        activator->HideRight({this, &VorlexViewController::TriggerHiddenCallback});
}

void VorlexViewController::TriggerHiddenCallback()
{
    // Cleared before OnHidden goes out, so that a handler which pushes and pops this screen again
    // does not have its new flag overwritten afterwards.
    m_isSlidingOut = false;
    SwitchAtOnce(false);
}

void VorlexViewController::ShowPopup(const MessageChoiceAlertData& alertData)
{
    AlertViewManagerNew::Instance()->Show(m_confirmationPopupTemplate, alertData);
}

void VorlexViewController::ShowPopup(const SingleButtonAlertData& alertData)
{
    AlertViewManagerNew::Instance()->Show(m_noChoicePopupTemplate, alertData);
}

void VorlexViewController::ShowConnectionErrorPopup()
{
    ShowPopup(SingleButtonAlertData(Localize("Connection error"),
                                    Localize("Could not connect to Tembit servers. Please try again later."),
                                    Localize("OK")));
}

QList<int> VorlexViewController::HeaderButtonNumbers() const
{
    QList<int> numbers;
    for (const HeaderButtonOption option : HeaderButtons)
        numbers.append(int(option));
    return numbers;
}

void VorlexViewController::SetHeaderButtonNumbers(const QList<int>& numbers)
{
    HeaderButtons.clear();
    for (const int number : numbers)
        HeaderButtons.append(HeaderButtonOption(number));
}

bool VorlexViewController::IsStacked() const
{
    return NavigationManager::Instance()->HasViewControllerInStack(this);
}

} // namespace Framewell
