/*
 * Converts between a Flickable's contentY and a share of its scroll range, reading the origin and
 * the margins as properties by name.
 */
#include "platform/engine/controls/Scrolling.h"

#include "platform/engine/scene/Transform.h"

#include <algorithm>

namespace Engine::Scrolling {
namespace {

qreal Number(const QQuickItem* flickable, const char* property)
{
    return flickable->property(property).toReal();
}

qreal Top(const QQuickItem* flickable)
{
    return Number(flickable, "originY") - Number(flickable, "topMargin");
}

qreal Range(const QQuickItem* flickable)
{
    const qreal length =
        Number(flickable, "topMargin") + Number(flickable, "contentHeight") + Number(flickable, "bottomMargin");
    return std::max(0.0, length - flickable->height());
}

} // namespace

qreal VerticalPosition(const QQuickItem* flickable)
{
    const qreal range = Range(flickable);
    // With origin 0, margins of 10, content 500 and height 320, the range is 200 and the top -10;
    // contentY 40 gives 0.75. Content that fits counts as at the top.
    return range > 0 ? 1 - (Number(flickable, "contentY") - Top(flickable)) / range : 1;
}

void SetVerticalPosition(QQuickItem* flickable, qreal position)
{
    LayOutNow(flickable);
    // A flick under way would carry the content on from the new place.
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    flickable->setProperty("contentY", Top(flickable) + (1 - std::clamp(position, 0.0, 1.0)) * Range(flickable));
}

} // namespace Engine::Scrolling
