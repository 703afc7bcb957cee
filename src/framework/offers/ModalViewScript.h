#pragma once

#include "framework/offers/CellScript.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"

namespace Framewell {

/// One offer popup: a title, its cells, and a close button and a background that work only after a delay.
class ModalViewScript : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* titleLabel MEMBER m_titleLabel REQUIRED)
    Q_PROPERTY(QQuickItem* parentContent MEMBER m_parentContent REQUIRED)
    Q_PROPERTY(Engine::Button* gradientButton MEMBER m_gradientButton REQUIRED)
    Q_PROPERTY(QQuickItem* closeButton MEMBER m_closeButton REQUIRED)
    Q_PROPERTY(qreal closeAvailableAfter MEMBER m_closeAvailableAfter)

public:
    /// Skips a cell that has no configuration.
    void Initialize(const CellListConfig& cellListConfig);

    /// Places the cell before the content's last child. Null when its template is unknown.
    CellScript* AddCell(const CellConfig& config);

    [[nodiscard]] const QList<QQuickItem*>& Cells() const { return m_cells; }

    void SetHeaderTitle(const QString& title);
    void SetCloseActionAvailabelAfter(Engine::Seconds afterDelay) { m_closeAvailableAfter = afterDelay.count(); }

    /// Turns the offer down: drops the order that led to it, and closes the top popup.
    Q_INVOKABLE void CloseButton();

    /// For the stack.
    void Dismiss();

protected:
    void Start() override;

private:
    Engine::Routine AllowClosingLater();
    void SetClosable(bool isClosable);

    Engine::Label* m_titleLabel = nullptr;
    QQuickItem* m_parentContent = nullptr;
    Engine::Button* m_gradientButton = nullptr;
    QQuickItem* m_closeButton = nullptr;
    QList<QQuickItem*> m_cells;
    qreal m_closeAvailableAfter = 0;
};

} // namespace Framewell
