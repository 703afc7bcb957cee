#pragma once

#include <QQmlComponent>
#include <QQuickItem>

/// Builds templates at a given place. A null parent is the canvas.
namespace Framewell::SpawningHelper {

/// At the parent's centre, unrotated and unscaled.
QQuickItem* InstantiateUnderWithIdentityTransforms(QQmlComponent* itemTemplate, QQuickItem* parent);

/// Placed as the template places itself.
QQuickItem* InstantiateUnderWithTemplateTransforms(QQmlComponent* itemTemplate, QQuickItem* parent);

/// At a position and an angle of the world, unscaled.
QQuickItem* InstantiateTemplate(QQmlComponent* itemTemplate, QQuickItem* parent, QPointF worldPosition,
                                qreal worldRotation);

} // namespace Framewell::SpawningHelper
