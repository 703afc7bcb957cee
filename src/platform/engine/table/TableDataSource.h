#pragma once

#include <QtGlobal>

namespace Engine {

class Table;
class TableCell;

/// What a table asks about its rows.
class TableDataSource {
public:
    [[nodiscard]] virtual int GetNumberOfRowsForTableView(Table& table) = 0;

    /// Usually `table.HeightOf(rowTemplate)`. A row of height 0 is left out, and its cell is never asked for.
    [[nodiscard]] virtual qreal GetHeightForRowInTableView(Table& table, int row) = 0;

    /// Takes a cell with `table.Dequeue` and fills it; it still shows the row that it was last used for.
    [[nodiscard]] virtual TableCell* GetCellForRowInTableView(Table& table, int row) = 0;

protected:
    ~TableDataSource() = default;
};

} // namespace Engine
