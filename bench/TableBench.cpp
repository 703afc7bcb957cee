/*
 * Measures what a frame costs while a long table scrolls, for a short and a very long data source.
 * Rows supplies the cells from two QML templates, and the benchmark drives the frames by hand: it
 * starts a flick when none is running, advances the animations and the engine by the same step,
 * then draws. Besides the time, it reports how many rows came into view and how many cells the
 * table built.
 */
#include "bench/Device.h"
#include "platform/engine/Frame.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Stage.h"
#include "platform/engine/table/Table.h"
#include "tests/support/VirtualAnimationDriver.h"
#include "tests/support/backend/TestBackend.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Engine;

constexpr Seconds kFrame{1.0 / 60};
constexpr qreal kFlickSpeed = 5000; // Carries over about 35 rows.

// The two templates are properties of the table itself, and Rows looks them up by these names.
constexpr auto kScene = R"(import QtQuick; import Vorlex.Ui
    Table {
        anchors.fill: parent
        property Component heading: HeaderCell {}
        property Component line: ListRow { subtitle: "Ready to play round 2"; leading: RoundIcon { icon: "group" } }
    })";

class Rows : public QObject, public TableDataSource {
public:
    Rows(const Table& table, int count)
        : m_count(count)
        , m_heading(table.property("heading").value<QQmlComponent*>())
        , m_line(table.property("line").value<QQmlComponent*>())
    {
    }

private:
    int GetNumberOfRowsForTableView(Table&) override { return m_count; }
    // Height and cell both go through TemplateOf, so a row is measured with the template that it
    // is later built from.
    qreal GetHeightForRowInTableView(Table& table, int row) override { return table.HeightOf(TemplateOf(row)); }

    TableCell* GetCellForRowInTableView(Table& table, int row) override
    {
        // A dequeued cell may have shown another row before, so its text is set each time.
        TableCell* cell = table.Dequeue(TemplateOf(row));
        GetComponentInChildren<Label>(cell->Item())->SetText(QString("Player %1").arg(row));
        return cell;
    }

    // Rows 0, 10, 20 and so on are headings, the nine between them are lines.
    [[nodiscard]] QQmlComponent* TemplateOf(int row) const { return row % 10 == 0 ? m_heading : m_line; }

    int m_count;
    QQmlComponent* m_heading;
    QQmlComponent* m_line;
};

/// One frame, drawing included, of a table that is flicked down and up over its last fifty rows.
void FlickTable(benchmark::State& state)
{
    const Backend::TestBackend backend;
    const Device device(QString::fromStdString(backend.EnvironmentFile().string()));
    Testing::VirtualAnimationDriver animations;
    Stage stage({640, 1156});
    stage.Window().show();

    QQmlComponent scene(&stage.Qml());
    scene.setData(kScene, {});
    auto* table = qobject_cast<Table*>(Instantiate(&scene, nullptr));
    Rows rows(*table, static_cast<int>(state.range(0)));
    table->SetDataSource(&rows);
    table->ReloadData();
    // Row 0 of 50, or row 9950 of 10,000, so both sizes scroll over a stretch of equal length.
    table->ScrollToRow(table->NumberOfRows() - 50);

    int rowsShown = 0;
    table->OnRowVisibilityChanged.Subscribe(&rows, [&](int, bool isVisible) { rowsShown += isVisible; });

    qreal speed = kFlickSpeed;
    for (auto _ : state) {
        // The sign turns before each flick: the first has speed -5000, the next 5000, so the table
        // goes back and forth.
        if (!table->View()->property("flicking").toBool())
            QMetaObject::invokeMethod(table->View(), "flick", Q_ARG(qreal, 0), Q_ARG(qreal, speed = -speed));
        QCoreApplication::sendPostedEvents();
        animations.Advance(kFrame);
        RunFrame(kFrame);
        // Grabbing the window renders it and reads the image back, which puts the drawing inside
        // the timed frame.
        benchmark::DoNotOptimize(stage.Window().grabWindow());
    }
    state.counters["rows_shown"] = rowsShown;
    state.counters["cells_built"] = table->NumberOfCellsBuilt();
}
// The iterations are fixed at 600 frames, ten seconds of scrolling, so that the cells built for
// both sizes can be compared.
BENCHMARK(FlickTable)->Arg(50)->Arg(10'000)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
