#pragma once

#include <QAbstractListModel>

#include <vector>

namespace Engine {

/// Where a table's rows lie, as the model of its list view. The list view only estimates what is out of sight.
class TableRows : public QAbstractListModel {
public:
    /// Rows come and go at the end only, so that the list view keeps its place and its speed.
    void Assign(std::vector<qreal> heights, qreal spacing);
    void SetHeight(int row, qreal height);

    [[nodiscard]] int Count() const { return static_cast<int>(m_heights.size()); }
    [[nodiscard]] bool Has(int row) const { return row >= 0 && row < Count(); }
    [[nodiscard]] qreal Height(int row) const { return m_heights[row]; }

    /// The distance from the top of the first row. Top(Count()) lies one spacing below the last.
    [[nodiscard]] qreal Top(int row) const { return m_tops[row]; }

    /// The row at that distance, or the nearest one; 0 when there is none.
    [[nodiscard]] int RowAt(qreal y) const;

private:
    int rowCount(const QModelIndex&) const override { return Count(); }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void SumUp();

    std::vector<qreal> m_heights;
    std::vector<qreal> m_tops{0};
    qreal m_spacing = 0;
};

} // namespace Engine
