/*
 * Runs a popup from its caller's callbacks through showing to its destruction, with an optional
 * choice on top. m_isHiding makes hiding a one-way step.
 */
#include "framework/popups/AlertViewNew.h"

#include "framework/transitions/SceneObjectExtensions.h"
#include "platform/engine/Shielded.h"

namespace Framewell {

void AlertViewNew::Init(const AlertViewData& data)
{
    OnWillShow.Subscribe(data.OnWillShow);
    OnShown.Subscribe(data.OnShown);
    OnWillHide.Subscribe(data.OnWillHide);
    OnHidden.Subscribe(data.OnHidden);
}

void AlertViewNew::Show()
{
    OnWillShow.Raise();
    SceneObjectExtensions::CustomActivate(Item(), true, {}, {this, [this] { OnShown.Raise(this); }});
}

void AlertViewNew::Dismiss()
{
    if (!isDismissable || m_isHiding)
        return;
    // Set before the event, so a handler that calls Dismiss again changes nothing.
    m_isHiding = true;
    OnWillHide.Raise(this);
    SceneObjectExtensions::CustomActivate(Item(), false, {}, {this, &AlertViewNew::FinishHide});
}

void AlertViewNew::FinishHide()
{
    // Subscribers hear of it before the item is destroyed.
    OnHidden.Raise();
    Engine::Destroy(Item());
}

void ChoiceAlertViewNew::Init(const AlertViewData& data)
{
    AlertViewNew::Init(data);
    if (const auto* choice = dynamic_cast<const ChoiceAlertData*>(&data)) {
        OnConfirm.Subscribe(choice->OnConfirm);
        OnCancel.Subscribe(choice->OnCancel);
        m_owesAChoice = choice->closingCountsAsCancel;
    }
}

void ChoiceAlertViewNew::Dismiss()
{
    // Cancel clears m_owesAChoice before it calls Dismiss, which ends the recursion. The call
    // below still closes the popup when dismissOnCancel is false.
    if (m_owesAChoice && isDismissable)
        Cancel();
    AlertViewNew::Dismiss();
}

void ChoiceAlertViewNew::Confirm()
{
    Engine::Shielded([&] {
        if (IsHiding())
            return;
        // Cleared before the event, so closing after a confirm does not count as a cancel too.
        m_owesAChoice = false;
        OnConfirm.Raise();
        if (dismissOnConfirm)
            Dismiss();
    });
}

void ChoiceAlertViewNew::Cancel()
{
    Engine::Shielded([&] {
        if (IsHiding())
            return;
        m_owesAChoice = false;
        OnCancel.Raise();
        if (dismissOnCancel)
            Dismiss();
    });
}

} // namespace Framewell
