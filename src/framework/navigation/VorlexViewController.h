#pragma once

#include "framework/navigation/Header.h"
#include "framework/navigation/ViewController.h"
#include "framework/popups/AlertViewData.h"

#include <QQmlComponent>

namespace Framewell {

/// A screen of the game: it slides in the direction of travel, names its header, raises popups and can report each
/// showing to analytics under its item's objectName.
class VorlexViewController : public Framewell::ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerTitle MEMBER HeaderTitle)
    Q_PROPERTY(QList<int> headerButtons READ HeaderButtonNumbers WRITE SetHeaderButtonNumbers)
    Q_PROPERTY(QQmlComponent* confirmationPopupTemplate MEMBER m_confirmationPopupTemplate)
    Q_PROPERTY(QQmlComponent* noChoicePopupTemplate MEMBER m_noChoicePopupTemplate)
    Q_PROPERTY(bool trackOnShow MEMBER m_trackOnShow)

public:
    void Push(bool animated) override;
    void Pop(bool animated) override;

    void ShowPopup(const MessageChoiceAlertData& alertData);
    void ShowPopup(const SingleButtonAlertData& alertData);

    /// What a screen shows when a request ends with an error.
    void ShowConnectionErrorPopup();

    /// Deactivates the screen and raises OnHidden.
    void TriggerHiddenCallback();

    /// The header takes these when the screen is shown, not when they change. An empty key shows the logo.
    QString HeaderTitle;
    QList<HeaderButtonOption> HeaderButtons;

protected:
    /// Its own handler runs before those of the screen's controller.
    Turn GetTurn() const override { return Turn::Early; }
    void Awake() override;

private:
    [[nodiscard]] QList<int> HeaderButtonNumbers() const;
    void SetHeaderButtonNumbers(const QList<int>& numbers);
    [[nodiscard]] bool IsStacked() const;

    QQmlComponent* m_confirmationPopupTemplate = nullptr;
    QQmlComponent* m_noChoicePopupTemplate = nullptr;
    bool m_trackOnShow = false;
    bool m_isSlidingOut = false;
};

} // namespace Framewell
