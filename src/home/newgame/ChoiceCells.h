#pragma once

#include "platform/engine/Shielded.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Keeps a chosen row of the new-game screen lit while the screen slides away. Its item is a button with a `color`.
class NewGameCellController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* title MEMBER m_title)
    Q_PROPERTY(Engine::Label* description MEMBER m_description)
    Q_PROPERTY(QColor titleColor MEMBER m_titleColor)
    Q_PROPERTY(QColor descriptionColor MEMBER m_descriptionColor)
    Q_PROPERTY(QColor background MEMBER m_background)
    Q_PROPERTY(QColor highlight MEMBER m_highlight)

public:
    Q_INVOKABLE void OnClick()
    {
        Engine::Shielded([&] { SetLook(Qt::white, Qt::white, m_highlight); });
    }

protected:
    void OnEnable() override;

    void SetLook(const QColor& title, const QColor& description, const QColor& background);
    void SetInteractable(bool isInteractable);

    Engine::Label* m_title = nullptr;
    QColor m_background;

private:
    Engine::Label* m_description = nullptr;
    QColor m_titleColor;
    QColor m_descriptionColor;
    QColor m_highlight;
};

/// The row that asks for a random opponent. It is out of use while one is being sought.
class RandomOpponentCellController : public Vorlex::NewGameCellController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor waitingColor MEMBER m_waitingColor)

public:
    /// Lights the row, and greys it out after that many seconds.
    Q_INVOKABLE void CellClicked(float seconds);

protected:
    void OnEnable() override;

private:
    void SetRandomButtonState(bool disable);
    void WaitingForOpponent() { SetLook(m_waitingColor, m_waitingColor, m_background); }
    Engine::Routine ShowWaitingAfter(Engine::Seconds delay);

    QColor m_waitingColor;
};

} // namespace Vorlex
