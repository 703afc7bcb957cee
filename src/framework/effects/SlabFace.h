#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace Framewell {

/// A raised, rounded face on a darker edge, with a border if it is given one, painted once as a picture. Scaling it,
/// fading it or drawing what lies over it paints nothing anew, and a scaled picture shows none of the seams that the
/// software renderer leaves in a scaled rounded rectangle.
class SlabFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor READ EdgeColor WRITE SetEdgeColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal edge READ Edge WRITE SetEdge NOTIFY lookChanged)
    Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY lookChanged)
    /// Pixels of the picture for each pixel that it covers on the screen: more for a face that is scaled up.
    Q_PROPERTY(qreal fineness READ Fineness WRITE SetFineness NOTIFY lookChanged)

public:
    explicit SlabFace(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    [[nodiscard]] QColor Color() const { return m_color; }
    [[nodiscard]] QColor EdgeColor() const { return m_edgeColor; }
    [[nodiscard]] QColor BorderColor() const { return m_borderColor; }
    [[nodiscard]] qreal Edge() const { return m_edge; }
    [[nodiscard]] qreal Radius() const { return m_radius; }
    [[nodiscard]] qreal BorderWidth() const { return m_borderWidth; }
    [[nodiscard]] qreal Fineness() const { return m_fineness; }
    void SetColor(const QColor& color) { Change(m_color, color); }
    void SetEdgeColor(const QColor& color) { Change(m_edgeColor, color); }
    void SetBorderColor(const QColor& color) { Change(m_borderColor, color); }
    void SetEdge(qreal edge) { Change(m_edge, edge); }
    void SetRadius(qreal radius) { Change(m_radius, radius); }
    void SetBorderWidth(qreal width) { Change(m_borderWidth, width); }
    void SetFineness(qreal fineness);

signals:
    void lookChanged();

private:
    void FitPicture();

    template <class T>
    void Change(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        update();
        emit lookChanged();
    }

    QColor m_color = Qt::white;
    QColor m_edgeColor = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    qreal m_edge = 0;
    qreal m_radius = 0;
    qreal m_borderWidth = 0;
    qreal m_fineness = 2;
};

} // namespace Framewell
