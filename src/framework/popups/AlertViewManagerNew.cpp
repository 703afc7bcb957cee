/*
 * Builds popups at once but shows them one by one. A popup waits inactive in m_alertViewQueue,
 * moves to m_currentAlert, and its OnHidden brings on the next.
 */
#include "framework/popups/AlertViewManagerNew.h"

#include "framework/navigation/SpawningHelper.h"

namespace Framewell {

using namespace Engine;

void AlertViewManagerNew::Show(QQmlComponent* alertToShow, const AlertViewData& data)
{
    m_alertViewQueue.emplace_back(Create(alertToShow, data));
    TryShowNext();
}

void AlertViewManagerNew::ShowFirst(QQmlComponent* alertToShow, const AlertViewData& data)
{
    m_alertViewQueue.emplace_front(Create(alertToShow, data));
    TryShowNext();
}

void AlertViewManagerNew::DismissCurrentAlert()
{
    if (m_currentAlert)
        m_currentAlert->Dismiss();
}

AlertViewNew* AlertViewManagerNew::Create(QQmlComponent* alertTemplate, const AlertViewData& data) const
{
    QQuickItem* item =
        SpawningHelper::InstantiateUnderWithIdentityTransforms(alertTemplate, m_alertViewParentTransform);
    SetActive(item, false);
    auto* alert = GetComponent<AlertViewNew>(item);
    // Init subscribes the caller's callbacks now, ahead of the manager's own in TryShowNext.
    alert->Init(data);
    return alert;
}

void AlertViewManagerNew::TryShowNext()
{
    // A popup destroyed while it waited has left a null QPointer behind.
    std::erase(m_alertViewQueue, nullptr);
    if (m_currentAlert || m_alertViewQueue.empty())
        return;
    // Set before Show(), so a popup requested from a callback joins the queue.
    m_currentAlert = m_alertViewQueue.front();
    m_alertViewQueue.pop_front();

    m_currentAlert->OnWillShow.Subscribe(this, [this] { OnAlertWillShow.Raise(); });
    m_currentAlert->OnShown.Subscribe(this, [this](AlertViewNew* alert) { OnAlertShown.Raise(alert); });
    m_currentAlert->OnWillHide.Subscribe(this, [this](AlertViewNew* alert) { OnAlertWillHide.Raise(alert); });
    m_currentAlert->OnHidden.Subscribe(this, &AlertViewManagerNew::HandleHidden);
    m_currentAlert->Show();
}

void AlertViewManagerNew::HandleHidden()
{
    // Cleared first, so a handler of OnAlertHidden can already show another popup; the TryShowNext
    // below then finds it current and returns.
    m_currentAlert = nullptr;
    OnAlertHidden.Raise();
    TryShowNext();
}

} // namespace Framewell
