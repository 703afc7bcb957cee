#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
#include "framework/popups/AlertViewNew.h"

#include <deque>

namespace Framewell {

/// The queue of popups: one is on screen at a time, in the order they were asked for.
class AlertViewManagerNew : public Framewell::BehaviourBase, public Singleton<AlertViewManagerNew> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* alertViewParentTransform MEMBER m_alertViewParentTransform)

public:
    /// Builds a popup from a template whose root carries an AlertViewNew, and queues it last.
    void Show(QQmlComponent* alertToShow, const AlertViewData& data = {});

    /// Queues it before every waiting popup, without interrupting the one on screen.
    void ShowFirst(QQmlComponent* alertToShow, const AlertViewData& data = {});

    /// From the moment a popup is taken from the queue until its hide has ended.
    [[nodiscard]] bool IsShowingAlert() const { return m_currentAlert != nullptr; }
    [[nodiscard]] AlertViewNew* CurrentAlert() const { return m_currentAlert; }
    void DismissCurrentAlert();

    // Each comes after the caller's own callback.
    Engine::Event<> OnAlertWillShow;
    Engine::Event<AlertViewNew*> OnAlertShown;
    Engine::Event<AlertViewNew*> OnAlertWillHide;
    Engine::Event<> OnAlertHidden;

private:
    [[nodiscard]] AlertViewNew* Create(QQmlComponent* alertTemplate, const AlertViewData& data) const;
    void TryShowNext();
    void HandleHidden();

    QQuickItem* m_alertViewParentTransform = nullptr;
    std::deque<QPointer<AlertViewNew>> m_alertViewQueue; ///< Those that wait.
    QPointer<AlertViewNew> m_currentAlert;
};

} // namespace Framewell
