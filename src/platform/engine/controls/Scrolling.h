#pragma once

#include <QQuickItem>

/// Where a Flickable stands. Positions run from 0 at the bottom to 1 at the top.
namespace Engine::Scrolling {

[[nodiscard]] qreal VerticalPosition(const QQuickItem* flickable);

/// Lays the content out first, so that rows added just now count.
void SetVerticalPosition(QQuickItem* flickable, qreal position);

} // namespace Engine::Scrolling
