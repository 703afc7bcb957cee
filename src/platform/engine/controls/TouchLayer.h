#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Keeps the touches and wheel turns that its children leave from everything beneath it.
class TouchLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool catchesTouches MEMBER catchesTouches)

public:
    TouchLayer() { setAcceptedMouseButtons(Qt::AllButtons); }

    bool catchesTouches = true;

private:
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(catchesTouches); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(catchesTouches); }
};

} // namespace Engine
