#pragma once

#include "platform/engine/table/TableCell.h"

namespace Engine {

/// The delegate of a table's list view: the room of one row, which holds that row's cell. The list view recycles
/// slots, all alike, and the table recycles cells by their template.
class TableSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER row REQUIRED)

public:
    int row = 0;
    QPointer<TableCell> cell;

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override
    {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (cell)
            cell->Item()->setWidth(width());
    }
};

} // namespace Engine
