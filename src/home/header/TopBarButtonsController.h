#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// A row of two tabs, of which the selected one is taller and lit. Its layout starts with the left one selected, and
/// gives each tab a `selected` property.
class TopBarButtonsController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* leftButton MEMBER m_leftButton)
    Q_PROPERTY(QQuickItem* rightButton MEMBER m_rightButton)
    Q_PROPERTY(Engine::Label* leftButtonText MEMBER m_leftButtonText)
    Q_PROPERTY(Engine::Label* rightButtonText MEMBER m_rightButtonText)

public:
    /// Takes two localization keys.
    void LabelsTopButtons(const QString& leftButton, const QString& rightButton);

    /// Selects the left tab at once, without raising its event.
    void ResetButtons();

    Q_INVOKABLE void LeftClicked();
    Q_INVOKABLE void RightClicked();

    Engine::Event<> onLeftClicked;
    Engine::Event<> onRightClicked;

protected:
    /// Its heights are known before a screen resets it.
    Turn GetTurn() const override { return Turn::Early; }
    void Awake() override;

private:
    void SetButtonAppearance(QQuickItem* selected, QQuickItem* unselected);
    void Animate(QQuickItem* selected, QQuickItem* unselected);

    QQuickItem* m_leftButton = nullptr;
    QQuickItem* m_rightButton = nullptr;
    Engine::Label* m_leftButtonText = nullptr;
    Engine::Label* m_rightButtonText = nullptr;
    qreal m_selectedHeight = 0;
    qreal m_unselectedHeight = 0;
};

} // namespace Vorlex
