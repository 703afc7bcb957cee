/*
 * Puts a scrolling table through building, jumping, reloading, late layout, growing rows and
 * pointer input. The fixture loads a table 600 wide and high, gives it a data source whose count,
 * texts and heights each test may change, and records which rows are reported visible. Tests
 * follow a change to the source with ReloadData, or with NotifyCellDimensionsChanged for one row.
 * Positions are measured from the table's top edge, so scrolling is already part of them.
 */
#include "platform/engine/table/Table.h"

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Transform.h"
#include "tests/framework/UiTest.h"

#include <set>

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;

/// Every tenth row is a heading; the others show their number.
struct Source : QObject, TableDataSource {
    int GetNumberOfRowsForTableView(Table&) override { return count; }

    // An entry in heights overrides the height of the row's component. Zero counts as an entry,
    // and leaves the row without a cell.
    qreal GetHeightForRowInTableView(Table& table, int row) override
    {
        return heights.value(row, table.HeightOf(row % 10 == 0 ? heading : line));
    }

    TableCell* GetCellForRowInTableView(Table& table, int row) override
    {
        EXPECT_LT(row, count);
        if (row % 10 == 0)
            return table.Dequeue(heading);
        TableCell* cell = table.Dequeue(line);
        // A dequeued cell may have shown another row before, so its text is written each time.
        GetComponent<Label>(cell->Item())->SetText(prefix + QString::number(row));
        return cell;
    }

    int count = 1000;
    QString prefix = "Row ";
    QHash<int, qreal> heights;
    QQmlComponent* heading = nullptr;
    QQmlComponent* line = nullptr;
};

class Tables : public UiTest {
protected:
    void SetUp() override
    {
        LoadScreens(R"(AppScreen { id: root
            Table {
                objectName: "table"; anchors.centerIn: parent; width: 600; height: 600; spacing: 10; verticalMargin: 20
                property Component heading: Label { height: 40; text: "TUTORIAL_BUTTON_CLOSE" }
                property Component line: Label { height: 90 }
            }
            ScrollColumn { objectName: "column"; width: 600; height: 100; Item { width: 1; height: 2000 } }
        })");
        table = Find<Table>("table");
        source.heading = table->property("heading").value<QQmlComponent*>();
        source.line = table->property("line").value<QQmlComponent*>();
        table->SetDataSource(&source);
        // Both insert and erase must change the set, so a row shown twice, or hidden without
        // having been shown, fails at once.
        table->OnRowVisibilityChanged.Subscribe(&source, [this](int row, bool isVisible) {
            EXPECT_TRUE(isVisible ? visible.insert(row).second : visible.erase(row) == 1) << row;
        });
        table->ReloadData();
    }

    [[nodiscard]] qreal TopOf(int row) const { return table->CellForRow(row)->Item()->mapToItem(table, {}).y(); }

    Source source;
    Table* table = nullptr;
    std::set<int> visible;
};

TEST_F(Tables, BuildOnlyTheRowsInViewAndTranslateThem)
{
    // Row 0 ends at 60 and rows 1 to 6 start at 70, 170 and so on to 570, so row 6 is the last to
    // begin above 600.
    EXPECT_THAT(visible, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(table->NumberOfCellsBuilt(), 7);
    EXPECT_TRUE(Sees("Close"));
    EXPECT_EQ(TopOf(0), 20);
    EXPECT_EQ(TopOf(2), 170);
    EXPECT_EQ(table->CellForRow(2)->Item()->size(), QSizeF(552, 90));
    // Ten rows take 40 + 9 * 90 + 10 * 10 = 950. The last row has no spacing after it, and the two
    // margins add 40.
    EXPECT_EQ(table->ContentHeight(), 100 * 950 - 10 + 40);
}

TEST_F(Tables, JumpToExactPlacesThoughHeightsDiffer)
{
    for (const int row : {503, 17, 990, 0}) {
        table->ScrollToRow(row);
        Step();
        EXPECT_EQ(TopOf(row), 20) << row;
        EXPECT_EQ(table->ScrollY(), table->ScrollYForRow(row));
        EXPECT_EQ(table->RowAt(table->ScrollY() + 25), row);
    }
    table->ScrollToEnd();
    Wait(1s);
    EXPECT_EQ(TopOf(999), 600 - 20 - 90);
    EXPECT_LE(table->NumberOfCellsBuilt(), 9);
}

TEST_F(Tables, ReloadKeepsThePlaceAndTheCells)
{
    table->SetScrollY(5000);
    // Row 50 starts at 20 + 5 * 950 = 4770, which puts row 55 at 5220, inside the view.
    const TableCell* cell = table->CellForRow(55);
    source.prefix = "New ";
    source.count = 2000;
    table->ReloadData();
    EXPECT_EQ(table->ScrollY(), 5000);
    EXPECT_EQ(table->CellForRow(55), cell);
    EXPECT_TRUE(Sees("New 55"));

    // Row 1 gains 410, so row 53 moves from 5020 to 5430. That is still in view, and only its zero
    // height keeps it from having a cell.
    source.heights = {{1, 500}, {53, 0}};
    table->ReloadData();
    EXPECT_EQ(table->ScrollY(), 5000);
    EXPECT_EQ(table->CellForRow(53), nullptr);

    // Fifteen rows end well before 5000, so the place cannot be kept and the last row rests on the
    // bottom margin.
    source.count = 15;
    table->ReloadData();
    EXPECT_EQ(TopOf(14), 600 - 20 - 90);

    source.count = 0;
    table->ReloadData();
    EXPECT_THAT(visible, testing::IsEmpty());
    Wait(1s);

    source.count = 300;
    table->ReloadData();
    Wait(1s);
    EXPECT_EQ(TopOf(0), 20);
}

TEST_F(Tables, RowsLoadedBeforeTheTableIsLaidOutShowFromTheTop)
{
    for (const int count : {3, 100}) {
        table = GetComponent<Table>(LoadScene("Table { visible: false }", {"Vorlex.Ui"}));
        source.count = count;
        table->SetDataSource(&source);
        table->ReloadData();

        table->setSize({640, 800});
        SetActive(table, true);
        LayOutNow(table);
        Wait(0.5s);
        EXPECT_EQ(TopOf(0), 24) << count;
        EXPECT_EQ(table->CellForRow(2)->Item()->width(), 592);
        EXPECT_EQ(table->CellForRow(0)->Item()->width(), 592);

        table->ScrollToEnd();
        EXPECT_EQ(table->ScrollY(), table->ScrollableHeight());
        Destroy(table);
    }
}

TEST_F(Tables, ARowThatGrowsPushesThoseBelow)
{
    source.heights[1] = 200;
    table->NotifyCellDimensionsChanged(1);
    LayOutNow(table);
    EXPECT_EQ(table->CellForRow(1)->Item()->height(), 200);
    // Margin, heading, spacing, grown row, spacing: 20 + 40 + 10 + 200 + 10.
    EXPECT_EQ(TopOf(2), 280);
}

TEST_F(Tables, DragFlickAndWheelScroll)
{
    qreal reported = 0;
    table->OnScrolled.Subscribe(table, [&](qreal y) { reported = y; });
    const QPointF middle = WorldPosition(table);

    TurnWheel(middle, -1);
    TurnWheel(middle, -1);
    Wait(1s);
    EXPECT_NEAR(reported, 320, 2);

    Drag(middle, {0, 280}, 0.1s);
    Wait(0.1s);
    // The drag alone leads from 320 to about 600, so passing 1200 needs the flick to go on across
    // this reload.
    table->ReloadData();
    Wait(3s);
    EXPECT_GT(reported, 1200);
    EXPECT_LE(table->NumberOfCellsBuilt(), 11);

    table->SetScrollEnabled(false);
    const qreal before = reported;
    TurnWheel(middle, -1);
    Drag(middle, {0, 200});
    EXPECT_EQ(reported, before);

    QQuickItem* column = Find("column");
    TurnWheel(WorldPosition(column), -1);
    Wait(1s);
    EXPECT_NEAR(column->property("contentY").toReal(), 160, 2);
}

} // namespace
} // namespace Framewell
