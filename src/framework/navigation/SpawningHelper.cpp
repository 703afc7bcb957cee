/*
 * Wraps Instantiate in three ways of placing the new item: reset to the parent's origin, left as
 * the template sets it, or given in world terms. Each hands back the item it made.
 */
#include "framework/navigation/SpawningHelper.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

namespace Framewell::SpawningHelper {

using namespace Engine;

QQuickItem* InstantiateUnderWithIdentityTransforms(QQmlComponent* itemTemplate, QQuickItem* parent)
{
    QQuickItem* item = Instantiate(itemTemplate, parent);
    SetLocalRotation(item, 0);
    SetLocalPosition(item, {0, 0});
    item->setScale(1);
    return item;
}

QQuickItem* InstantiateUnderWithTemplateTransforms(QQmlComponent* itemTemplate, QQuickItem* parent)
{
    return Instantiate(itemTemplate, parent);
}

QQuickItem* InstantiateTemplate(QQmlComponent* itemTemplate, QQuickItem* parent, QPointF worldPosition,
                                qreal worldRotation)
{
    QQuickItem* item = Instantiate(itemTemplate, parent);
    SetWorldPosition(item, worldPosition);
    item->setScale(1);
    // Turns the world angle into a local one by taking off the parent's: 90 asked under a parent
    // at 30 gives 60. The item's own parentItem() is read because the parent argument may be null.
    SetLocalRotation(item, worldRotation - WorldRotation(item->parentItem()));
    return item;
}

} // namespace Framewell::SpawningHelper
