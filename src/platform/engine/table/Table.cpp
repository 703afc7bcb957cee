/*
 * Fills the slots that a list view creates with cells from a data source, and pools the cells by
 * template. The list view calls Occupy and Vacate as slots come and go; Fill asks the source,
 * which gets its cell through TakeCell. Larger changes run inside Rearrange, which puts off
 * filling and scroll reports until the view has settled. Scroll positions are computed from the
 * row tops in m_rows, not from the view's own estimates.
 */
#include "platform/engine/table/Table.h"

#include "platform/engine/Shielded.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPositionAtBeginning = 0; // ListView.Beginning
constexpr qreal kSamePlace = 0.5;

} // namespace

Table::~Table()
{
    // The list view reports its slots as it goes, so it has to go first.
    m_isRearranging = true;
    // Vacate still needs m_slots and m_pools, which are destroyed only after this body.
    delete m_view;
}

void Table::ReloadData()
{
    // Without a living source the table becomes empty.
    std::vector<qreal> heights(m_sourceObject ? m_source->GetNumberOfRowsForTableView(*this) : 0);
    for (int row = 0; row < std::ssize(heights); ++row)
        heights[row] = m_source->GetHeightForRowInTableView(*this, row);

    const qreal before = ScrollY();
    const qreal rangeBefore = ScrollableHeight();
    const auto assign = [&] {
        m_rows.Assign(std::move(heights), m_spacing);
        for (const auto& slot : m_slots)
            Resize(*slot);
        QMetaObject::invokeMethod(m_view, "forceLayout");

        // Left alone where possible, so that a drag or a flick goes on.
        const bool isCutOff = ScrollableHeight() < std::min(before, rangeBefore);
        if (isCutOff || std::abs(ScrollY() - before) > kSamePlace)
            MoveViewTo(before);
    };
    Rearrange(assign, true);
}

void Table::NotifyCellDimensionsChanged(int row)
{
    if (!m_sourceObject || !m_rows.Has(row))
        return;
    m_rows.SetHeight(row, m_source->GetHeightForRowInTableView(*this, row));
    if (TableSlot* slot = SlotOf(row))
        Resize(*slot);
}

qreal Table::HeightOf(QQmlComponent* cellTemplate)
{
    // The cell built to measure the template goes to the pool and serves a later row.
    if (!m_pools.contains(cellTemplate))
        BuildCell(cellTemplate);
    return m_pools[cellTemplate].templateHeight;
}

TableCell* Table::CellForRow(int row) const
{
    const TableSlot* slot = SlotOf(row);
    return slot ? slot->cell : nullptr;
}

qreal Table::ContentHeight() const
{
    // Top(Count()) includes one spacing too many. Two rows of 100 with spacing 10 and margin 20
    // give 220 - 10 + 40 = 250; with no rows, max keeps the spacing from making it negative.
    return std::max(0.0, m_rows.Top(m_rows.Count()) - m_spacing) + 2 * m_verticalMargin;
}

qreal Table::ScrollY() const
{
    // The list view's own origin drifts with its estimates; a row in view tells where it really is.
    const auto first = std::ranges::min_element(m_slots, {}, [](const auto& slot) { return slot->row; });
    if (first == m_slots.end() || !m_rows.Has((*first)->row))
        return 0;
    // A row with top 330, a slot at y 1030 and contentY 1050 gives 350 without a margin, wherever
    // the view's origin lies.
    return m_rows.Top((*first)->row) + m_verticalMargin + m_view->property("contentY").toReal() - (*first)->y();
}

void Table::SetScrollY(qreal y)
{
    Rearrange([&] { MoveViewTo(y); }, false);
}

qreal Table::ScrollYForRow(int row) const
{
    return m_rows.Top(std::clamp(row, 0, m_rows.Count()));
}

void Table::MoveViewTo(qreal y)
{
    y = std::clamp(y, 0.0, ScrollableHeight());
    const int row = m_rows.RowAt(y);
    // Brings the row's slot into being, so that the next step can set the exact position from it
    // by the reverse of the sum in ScrollY.
    QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, kPositionAtBeginning));
    if (const TableSlot* slot = SlotOf(row))
        m_view->setProperty("contentY", slot->y() + y - m_rows.Top(row) - m_verticalMargin);
}

void Table::Rearrange(const std::function<void()>& change, bool refillsAll)
{
    {
        const QScopedValueRollback rearranging(m_isRearranging, true);
        change();
    }
    // A copy, because filling calls the source and listeners, which may change m_slots. Sorting
    // makes the source hear of the rows from top to bottom.
    auto inView = m_slots;
    std::ranges::sort(inView, {}, [](const auto& slot) { return slot->row; });
    for (const auto& slot : inView) {
        if (refillsAll || !slot->cell)
            Fill(*slot);
    }
    ReportScroll();
}

void Table::ReportScroll()
{
    Shielded([&] {
        if (m_isRearranging)
            return;
        // The new value is stored before the event is raised, so a listener that causes another
        // report at the same place does not set it off again.
        if (const qreal y = ScrollY(); std::exchange(m_reportedScrollY, y) != y)
            OnScrolled.Raise(y);
    });
}

void Table::Occupy(TableSlot* slot)
{
    Shielded([&] {
        m_slots.emplace_back(slot);
        // Has to come before Fill, which leaves a slot of height 0 empty.
        Resize(*slot);
        if (!m_isRearranging)
            Fill(*slot);
    });
}

void Table::Vacate(TableSlot* slot)
{
    Shielded([&] {
        std::erase(m_slots, slot);
        if (TableCell* cell = std::exchange(slot->cell, nullptr)) {
            Recycle(*cell);
            OnRowVisibilityChanged.Raise(cell->Row(), false);
        }
    });
}

TableSlot* Table::SlotOf(int row) const
{
    const auto found = std::ranges::find(m_slots, row, [](const auto& slot) { return slot->row; });
    return found == m_slots.end() ? nullptr : *found;
}

void Table::Resize(TableSlot& slot) const
{
    if (!m_rows.Has(slot.row))
        return;
    // The slot includes the spacing and the cell does not: a row of 100 with spacing 10 has a slot
    // of 110.
    slot.setHeight(m_rows.Top(slot.row + 1) - m_rows.Top(slot.row));
    if (slot.cell)
        slot.cell->Item()->setHeight(m_rows.Height(slot.row));
}

void Table::Fill(TableSlot& slot)
{
    // Remembered here because TakeCell may replace slot.cell while the source runs.
    TableCell* const previous = slot.cell;
    TableCell* cell = nullptr;
    // The source may have lost rows that it has not announced yet.
    if (m_sourceObject && slot.height() > 0 && slot.row < m_source->GetNumberOfRowsForTableView(*this)) {
        const QScopedValueRollback filling(m_slotBeingFilled, &slot);
        Shielded([&] { cell = m_source->GetCellForRowInTableView(*this, slot.row); });
    }
    if (!cell && slot.cell)
        Recycle(*slot.cell);
    slot.cell = cell;
    Resize(slot);
    // Raised only when the slot turns from empty to filled or back, so a reload that refills a row
    // stays silent.
    if (!cell != !previous)
        OnRowVisibilityChanged.Raise(slot.row, cell != nullptr);
}

TableCell& Table::TakeCell(QQmlComponent* cellTemplate)
{
    if (!m_slotBeingFilled)
        throw std::logic_error("A cell can be dequeued only while the table asks for it");
    TableSlot& slot = *m_slotBeingFilled;
    // This is how a row keeps its cell through a reload.
    if (slot.cell && slot.cell->m_template == cellTemplate)
        return *slot.cell;
    if (slot.cell)
        Recycle(*slot.cell);

    if (!m_pools.contains(cellTemplate) || m_pools[cellTemplate].free.empty())
        BuildCell(cellTemplate);
    // Looked up after BuildCell, which may insert into the hash and so invalidate references.
    // BuildCell also leaves its cell in this list, so back() has something to return.
    auto& free = m_pools[cellTemplate].free;
    slot.cell = free.back();
    free.pop_back();

    // Set before the activation below, so that whatever wakes there reads the new row.
    slot.cell->m_row = slot.row;
    QQuickItem* item = slot.cell->Item();
    item->setParentItem(&slot);
    item->setWidth(slot.width());
    SetActive(item, true);
    return *slot.cell;
}

void Table::BuildCell(QQmlComponent* cellTemplate)
{
    QQuickItem* item = Instantiate(cellTemplate, this);
    auto* cell = GetComponent<TableCell>(item);
    if (!cell)
        cell = AddComponent<TableCell>(item);
    // Recycle finds the pool by this.
    cell->m_template = cellTemplate;
    ++m_cellsBuilt;
    OnCellBuilt.Raise(*cell);

    // Only the first cell is measured, before any slot has resized it.
    if (!m_pools.contains(cellTemplate))
        m_pools[cellTemplate].templateHeight = item->height();
    Recycle(*cell);
}

// Leaves slot.cell alone, so the caller must clear or replace it; a cell still held by a slot
// could otherwise be handed to a second one.
void Table::Recycle(TableCell& cell)
{
    SetActive(cell.Item(), false);
    cell.Item()->setParentItem(this);
    m_pools[cell.m_template].free.push_back(&cell);
}

} // namespace Engine
