#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Vorlex {

/// A line through evenly spaced values, with the area under it, between a bottom and a top value.
class LineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor)
    Q_PROPERTY(qreal lineWidth MEMBER m_lineWidth NOTIFY insetChanged)
    /// True while there is no line to draw; the grid is left out too, so that the chart's box can say so.
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY valuesChanged)
    /// How far the first and last points, the top and the bottom value lie inside the edges: where the axis labels go.
    Q_PROPERTY(qreal inset READ Inset NOTIFY insetChanged)

public:
    /// Draws nothing, not even its grid, until it has two values and a range.
    void SetData(std::vector<float> values, const QColor& color, float bottom, float top);
    [[nodiscard]] const std::vector<float>& Values() const { return m_values; }
    [[nodiscard]] bool IsEmpty() const { return m_values.size() < 2 || !(m_top > m_bottom); }
    [[nodiscard]] qreal Inset() const;

    void paint(QPainter* painter) override;

signals:
    void valuesChanged();
    void insetChanged();

private:
    [[nodiscard]] QPointF PointAt(std::size_t index) const;

    QColor m_gridColor;
    qreal m_lineWidth = 4;

    std::vector<float> m_values;
    QColor m_color;
    float m_bottom = 0;
    float m_top = 0;
};

} // namespace Vorlex
