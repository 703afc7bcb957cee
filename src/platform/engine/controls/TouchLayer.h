#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Keeps the touches and wheel turns that its children leave from everything beneath it. When it goes, closed by a
/// tap as popups and sheets are, the taps of that moment do not fall through to what it uncovers.
class TouchLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool catchesTouches READ CatchesTouches WRITE SetCatchesTouches)

public:
    TouchLayer() { setAcceptedMouseButtons(Qt::AllButtons); }

    [[nodiscard]] bool CatchesTouches() const { return m_catchesTouches; }
    void SetCatchesTouches(bool catchesTouches);

private:
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(m_catchesTouches); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(m_catchesTouches); }
    void itemChange(ItemChange change, const ItemChangeData& value) override;

    /// Called as the layer stops keeping touches from what lies beneath it. A destroyed layer is hidden first.
    void Uncover() const;

    bool m_catchesTouches = true;
};

} // namespace Engine
