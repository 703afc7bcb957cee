#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The bubble with a short explanation, which points at the button that opened it.
class InfoPopupController : public Framewell::ScreenController, public Engine::Role<InfoPopupController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* description MEMBER m_description)
    Q_PROPERTY(QQuickItem* bubble MEMBER m_bubble)
    Q_PROPERTY(QQuickItem* pointerCenter MEMBER m_pointerCenter)

public:
    static constexpr qreal paddingTop = 40;
    static constexpr qreal paddingSide = 34;

    /// The position is one of the world.
    static void Open(const QString& descriptionText, QPointF pointingPosition);
    void SetUpView(const QString& descriptionText, QPointF pointingPosition);

    Q_INVOKABLE void ConfirmClicked()
    {
        Engine::Shielded([&] { Framewell::NavigationManager::Instance()->Pop(); });
    }

protected:
    void OnWillShow() override;

private:
    Engine::Label* m_description = nullptr;
    QQuickItem* m_bubble = nullptr; ///< A child of the pointer.
    QQuickItem* m_pointerCenter = nullptr;
    QPointF m_pointingPosition;
};

/// Lets the button that it is declared in open the bubble. An item that is no button is given one.
class InfoPopupButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message MEMBER m_message)

public:
    void ButtonPressed();

protected:
    void Start() override;

private:
    QString m_message; ///< A localization key.
};

} // namespace Vorlex
