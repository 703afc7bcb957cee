#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/table/TableDataSource.h"
#include "platform/engine/table/TableRows.h"
#include "platform/engine/table/TableSlot.h"

#include <QHash>

namespace Engine {

/// A list that has cells only for the rows in view and reuses them by template. The theme's Table gives it its list
/// view. Distances count downward, and ScrollY is 0 at the top.
class Table : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TableBase)
    Q_PROPERTY(QQuickItem* view READ View WRITE SetView)
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal verticalMargin MEMBER m_verticalMargin NOTIFY verticalMarginChanged)

public:
    ~Table() override;

    /// The source is first asked by ReloadData, and forgotten when it dies.
    template <std::derived_from<QObject> Source>
    void SetDataSource(Source* source)
    {
        m_source = source;
        m_sourceObject = source;
    }

    /// Asks for the count, the heights and the cells in view again, and keeps the scroll position. A row that stays in
    /// view with the same template keeps its cell.
    void ReloadData();

    /// Asks for one row's height again. What is in view stays in place.
    void NotifyCellDimensionsChanged(int row);

    /// For the data source: a free cell of the template, or a new one. A template that needs no filling may go without
    /// a TableCell.
    template <std::derived_from<TableCell> Cell = TableCell>
    [[nodiscard]] Cell* Dequeue(QQmlComponent* cellTemplate)
    {
        return &dynamic_cast<Cell&>(TakeCell(cellTemplate));
    }

    /// The height that the template gives its root.
    [[nodiscard]] qreal HeightOf(QQmlComponent* cellTemplate);

    /// Null unless the row is in view.
    [[nodiscard]] TableCell* CellForRow(int row) const;
    [[nodiscard]] int NumberOfRows() const { return m_rows.Count(); }
    [[nodiscard]] int NumberOfCellsBuilt() const { return m_cellsBuilt; }

    /// The height of all rows with the margins, and how much of that does not fit.
    [[nodiscard]] qreal ContentHeight() const;
    [[nodiscard]] qreal ScrollableHeight() const { return std::max(0.0, ContentHeight() - height()); }

    [[nodiscard]] qreal ScrollY() const;
    void SetScrollY(qreal y);
    [[nodiscard]] qreal ScrollYForRow(int row) const;
    void ScrollToRow(int row) { SetScrollY(ScrollYForRow(row)); }
    void ScrollToEnd() { SetScrollY(ScrollableHeight()); }

    /// The row at a height of the content, or the nearest: `RowAt(ScrollY() + height() / 2)` is the one in the middle.
    [[nodiscard]] int RowAt(qreal y) const { return m_rows.RowAt(y - m_verticalMargin); }

    /// Whether the player can scroll.
    void SetScrollEnabled(bool isEnabled) { m_view->setProperty("interactive", isEnabled); }

    /// With the new ScrollY.
    Event<qreal> OnScrolled;

    /// With the row, and whether it came into view or left it.
    Event<int, bool> OnRowVisibilityChanged;

    /// Once for each cell, before its first use: the place to subscribe to a cell's events.
    Event<TableCell&> OnCellBuilt;

    // For the list view.
    [[nodiscard]] QQuickItem* View() const { return m_view; }
    void SetView(QQuickItem* view) { m_view = view; }
    [[nodiscard]] QAbstractItemModel* Rows() { return &m_rows; }
    Q_INVOKABLE void Occupy(Engine::TableSlot* slot);
    Q_INVOKABLE void Vacate(Engine::TableSlot* slot);
    Q_INVOKABLE void ReportScroll();

signals:
    void spacingChanged();
    void verticalMarginChanged();

private:
    struct Pool {
        qreal templateHeight = 0;
        std::vector<TableCell*> free;
    };

    [[nodiscard]] TableCell& TakeCell(QQmlComponent* cellTemplate);
    void BuildCell(QQmlComponent* cellTemplate);
    void Recycle(TableCell& cell);

    [[nodiscard]] TableSlot* SlotOf(int row) const;
    void Resize(TableSlot& slot) const;
    void Fill(TableSlot& slot);
    void MoveViewTo(qreal y);

    /// Holds the cells back while `change` runs, since the list view may pass through rows that it will not show.
    void Rearrange(const std::function<void()>& change, bool refillsAll);

    QQuickItem* m_view = nullptr;
    qreal m_spacing = 0;
    qreal m_verticalMargin = 0;

    TableDataSource* m_source = nullptr;
    QPointer<QObject> m_sourceObject;
    TableRows m_rows;
    std::vector<QPointer<TableSlot>> m_slots;
    QHash<const QQmlComponent*, Pool> m_pools;
    TableSlot* m_slotBeingFilled = nullptr;
    int m_cellsBuilt = 0;
    qreal m_reportedScrollY = 0;
    bool m_isRearranging = false;
};

} // namespace Engine
