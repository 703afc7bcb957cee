#pragma once

#include <QQuickItem>

namespace Framewell {

/// One direction of a Flickable. Distances count rightward or downward from the content's start.
class ScrollAxis {
public:
    ScrollAxis(QQuickItem* flickable, bool isVertical)
        : m_view(flickable)
        , m_isVertical(isVertical)
    {
    }

    /// Whether the layout's `flickableDirection` names this direction.
    [[nodiscard]] bool IsSwitchedOn() const;

    [[nodiscard]] qreal Position() const;

    /// Also ends a flick.
    void SetPosition(qreal position) const;

    [[nodiscard]] qreal ViewLength() const { return m_isVertical ? m_view->height() : m_view->width(); }
    [[nodiscard]] qreal ContentLength() const;
    [[nodiscard]] qreal Range() const { return std::max(0.0, ContentLength() - ViewLength()); }

    /// The position at which an item of the content is in the middle of the view.
    [[nodiscard]] qreal PositionCentring(const QQuickItem* item) const;

    [[nodiscard]] qreal Along(QPointF vector) const { return m_isVertical ? vector.y() : vector.x(); }

    /// The item that the Flickable moves, and that holds whatever is declared in it.
    [[nodiscard]] QQuickItem* Surface() const { return m_view->property("contentItem").value<QQuickItem*>(); }

private:
    QQuickItem* m_view;
    bool m_isVertical;
};

} // namespace Framewell
