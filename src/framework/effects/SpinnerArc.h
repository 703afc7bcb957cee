#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace Framewell {

/// A ring that fades from a round head to nothing. It is painted once; turning it costs no painting.
class SpinnerArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color)

public:
    void paint(QPainter* painter) override;

private:
    QColor m_color;
};

} // namespace Framewell
