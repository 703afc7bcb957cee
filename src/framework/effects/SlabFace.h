#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Framewell {

/// A raised, rounded face on a darker edge, with a border if it is given one.
///
/// A face costs no picture of its own. Faces of one radius and colour share a small picture of their rounded corners,
/// which the software renderer draws as nine pieces (four corners, four sides and the middle) on whole pixels of the
/// screen, wherever the face lies and however it is scaled. The pieces therefore meet without the seams that the
/// software renderer leaves between the parts of a scaled rounded rectangle.
class SlabFace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor READ EdgeColor WRITE SetEdgeColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal edge READ Edge WRITE SetEdge NOTIFY lookChanged)
    Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY lookChanged)

public:
    explicit SlabFace(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor Color() const { return m_color; }
    [[nodiscard]] QColor EdgeColor() const { return m_edgeColor; }
    [[nodiscard]] QColor BorderColor() const { return m_borderColor; }
    [[nodiscard]] qreal Edge() const { return m_edge; }
    [[nodiscard]] qreal Radius() const { return m_radius; }
    [[nodiscard]] qreal BorderWidth() const { return m_borderWidth; }
    void SetColor(const QColor& color) { Change(m_color, color); }
    void SetEdgeColor(const QColor& color) { Change(m_edgeColor, color); }
    void SetBorderColor(const QColor& color) { Change(m_borderColor, color); }
    void SetEdge(qreal edge) { Change(m_edge, edge); }
    void SetRadius(qreal radius) { Change(m_radius, radius); }
    void SetBorderWidth(qreal width) { Change(m_borderWidth, width); }

signals:
    void lookChanged();

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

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
};

} // namespace Framewell
