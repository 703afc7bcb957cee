/*
 * Keeps running sums of the row heights, rebuilt on every change, and reports only changes of the
 * row count to the list view. The table resizes the slots itself.
 */
#include "platform/engine/table/TableRows.h"

#include <algorithm>

namespace Engine {

void TableRows::Assign(std::vector<qreal> heights, qreal spacing)
{
    const int before = Count();
    const int after = static_cast<int>(heights.size());
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);

    m_heights = std::move(heights);
    m_spacing = spacing;
    SumUp();

    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
}

void TableRows::SetHeight(int row, qreal height)
{
    m_heights[row] = height;
    SumUp();
}

int TableRows::RowAt(qreal y) const
{
    // With tops 0, 110, 110 and 170, 110 gives row 2, passing over row 1 of height 0. The end sum
    // is left out, so larger distances give the last row.
    const auto next = std::upper_bound(m_tops.begin(), m_tops.end() - 1, y);
    return std::max(0, static_cast<int>(next - m_tops.begin()) - 1);
}

void TableRows::SumUp()
{
    m_tops.resize(1);
    for (const qreal height : m_heights)
        m_tops.push_back(m_tops.back() + (height > 0 ? height + m_spacing : 0));
}

} // namespace Engine
