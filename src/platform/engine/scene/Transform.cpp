/*
 * Keeps what game logic adds to an item in a transform object among the item's children, apart
 * from x and y, which stay with anchors and layouts. A local position is the laid-out centre plus
 * that offset, so setting one stores only the difference. World positions pass through the
 * parent's mapping to window coordinates and from there to the centre of the scene's root.
 */
#include "platform/engine/scene/Transform.h"

#include "platform/engine/scene/Scene.h"

#include <QMatrix4x4>

namespace Engine {
namespace {

QPointF FlipY(QPointF point)
{
    return {point.x(), -point.y()};
}

QPointF Centre(const QQuickItem* item)
{
    return {item->width() / 2, item->height() / 2};
}

/// What game logic has added to an item's laid-out place and shape.
class Displacement : public QQuickTransform {
public:
    // The QObject parent lets FindDisplacement come across it among the children and deletes it
    // with the item; appendToItem is what makes Qt apply it.
    explicit Displacement(QQuickItem* item)
        : QQuickTransform(item)
        , m_item(item)
    {
        appendToItem(item);
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // The last call acts on a point first: centre to the origin, scale, then back with the
        // offset. With a width of 100, a stretch of 2 and an offset of 10, the right edge goes
        // from 100 to 50, 100 and finally 160.
        const QPointF centre = Centre(m_item);
        matrix->translate(QVector3D(FlipY(offset) + centre));
        matrix->scale(float(stretch.x()), float(stretch.y()));
        matrix->translate(QVector3D(-centre));
    }

    using QQuickTransform::update;

    QPointF offset;
    QPointF stretch{1, 1};

private:
    const QQuickItem* m_item;
};

Displacement* FindDisplacement(const QQuickItem* item)
{
    for (QObject* child : item->children()) {
        if (auto* displacement = dynamic_cast<Displacement*>(child))
            return displacement;
    }
    return nullptr;
}

void Displace(QQuickItem* item, QPointF Displacement::*member, QPointF value)
{
    Displacement* displacement = FindDisplacement(item);
    if (!displacement)
        displacement = new Displacement(item);
    displacement->*member = value;
    // Tells Qt that the matrix has changed, since writing the field alone does not.
    displacement->update();
}

QPointF LaidOutPosition(const QQuickItem* item)
{
    // In a parent of 400 by 200, a 100 by 50 item at (0, 0) has its centre at (50, 25), which
    // gives (-150, 75).
    const QPointF parentCentre = item->parentItem() ? Centre(item->parentItem()) : QPointF();
    return FlipY(item->position() + Centre(item) - parentCentre);
}

} // namespace

QPointF Offset(const QQuickItem* item)
{
    const Displacement* displacement = FindDisplacement(item);
    return displacement ? displacement->offset : QPointF();
}

void SetOffset(QQuickItem* item, QPointF offset)
{
    // An item that is never moved gets no transform object.
    if (offset != Offset(item))
        Displace(item, &Displacement::offset, offset);
}

QPointF LocalPosition(const QQuickItem* item)
{
    return LaidOutPosition(item) + Offset(item);
}

void SetLocalPosition(QQuickItem* item, QPointF position)
{
    // The offset is worked out once, so a later layout change still shifts the item.
    SetOffset(item, position - LaidOutPosition(item));
}

QPointF WorldPosition(const QQuickItem* item)
{
    return item->parentItem() ? LocalToWorld(item->parentItem(), LocalPosition(item)) : LocalPosition(item);
}

void SetWorldPosition(QQuickItem* item, QPointF position)
{
    SetLocalPosition(item, item->parentItem() ? WorldToLocal(item->parentItem(), position) : position);
}

QPointF WorldToLocal(const QQuickItem* item, QPointF point)
{
    return FlipY(item->mapFromScene(WorldToWindow(point)) - Centre(item));
}

QPointF LocalToWorld(const QQuickItem* item, QPointF point)
{
    return WindowToWorld(item->mapToScene(FlipY(point) + Centre(item)));
}

QPointF WindowToWorld(QPointF point)
{
    return FlipY(Scene::Root()->mapFromScene(point) - Centre(Scene::Root()));
}

QPointF WorldToWindow(QPointF point)
{
    return Scene::Root()->mapToScene(FlipY(point) + Centre(Scene::Root()));
}

qreal LocalRotation(const QQuickItem* item)
{
    return -item->rotation();
}

void SetLocalRotation(QQuickItem* item, qreal degrees)
{
    item->setRotation(-degrees);
}

qreal WorldRotation(const QQuickItem* item)
{
    // The sum runs up to the item without a parent: turns of 30 and 15 in Qt's sense give -45.
    return item ? LocalRotation(item) + WorldRotation(item->parentItem()) : 0;
}

QPointF Stretch(const QQuickItem* item)
{
    const Displacement* displacement = FindDisplacement(item);
    return displacement ? displacement->stretch : QPointF(1, 1);
}

void SetStretch(QQuickItem* item, QPointF stretch)
{
    if (stretch != Stretch(item))
        Displace(item, &Displacement::stretch, stretch);
}

void LayOutNow(QQuickItem* item)
{
    // Sizes travel up from the children, and places down from the parents.
    for (QQuickItem* child : item->childItems())
        LayOutNow(child);
    item->ensurePolished();
}

} // namespace Engine
