/*
 * Measures how long a window of this program takes to reach its first frame, and what it costs in
 * processor time and memory when left alone. For each iteration MeasureWindow starts the same
 * executable again with `--window`; that child opens a window, prints a line once it is drawn and
 * a second one with its figures. The two processes share only this text, so ShowAndReport and the
 * parsing in MeasureWindow must change together. With no further argument the child shows an empty
 * QML window; with one, it runs the game on the environment file that the argument names.
 */
#include "bench/Windows.h"

#include "app/App.h"
#include "bench/Device.h"
#include "bench/Memory.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/main/MainViewController.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/time/TimedCall.h"
#include "tests/support/backend/TestBackend.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QQmlComponent>
#include <benchmark/benchmark.h>

#include <ctime>
#include <iostream>

namespace Bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kWindowOption = "--window";
constexpr QSize kWindowSize{640, 1156};
constexpr auto kTimeToLoginScreen = 2s;
constexpr auto kTimeToSettle = 6s;
constexpr auto kStillTime = 3s;

void RunEventsFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Prints one line at the first frame, and one with the cost of a window in which nothing happens.
void ShowAndReport(QQuickWindow& window)
{
    QEventLoop untilDrawn;
    // Queued, so that a frame swapped before exec() still ends the wait: a direct quit() on a loop
    // that is not running yet would be lost.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &untilDrawn, &QEventLoop::quit, Qt::QueuedConnection);
    window.resize(kWindowSize);
    window.show();
    untilDrawn.exec();
    std::cout << "drawn" << std::endl;

    RunEventsFor(kTimeToSettle);
    const std::clock_t before = std::clock();
    RunEventsFor(kStillTime);
    const double busySeconds = double(std::clock() - before) / CLOCKS_PER_SEC;
    // Processor time over wall time, as a percentage of one core: 0.15 busy seconds in the 3 still
    // ones print 5.
    std::cout << 100 * busySeconds / double(kStillTime.count()) << ' ' << ResidentMegabytes() << std::endl;
}

void GoHomeAsNewPlayer()
{
    // The iterations of GameWindow share one backend, and the process id gives each child's player
    // a name of its own.
    const QString name = QString("bench%1").arg(QCoreApplication::applicationPid());
    Vantorra::UserMethods::RegisterUser(
        name, "password", std::nullopt,
        Vantorra::UserMethods::PlayerReceiver::Unowned(Vorlex::MainViewController::Open));
}

/// The time is that from the start of the process to its first frame.
void MeasureWindow(benchmark::State& state, const QStringList& arguments)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), QStringList{kWindowOption} + arguments);
        // However long a busy machine makes it take: without a report, the figures would be missing.
        process.waitForReadyRead(-1);
        // The first output is the flushed "drawn" line, so the clock stops at the first frame and
        // leaves out the settling time.
        state.SetIterationTime(Engine::Seconds(std::chrono::steady_clock::now() - start).count());

        process.waitForFinished(-1);
        // Waiting took nothing out of the buffer, so both lines are still there: "drawn\n5 210\n"
        // becomes the three words drawn, 5 and 210.
        const QList<QByteArray> report = process.readAllStandardOutput().simplified().split(' ');
        if (report.size() != 3) {
            state.SkipWithError(process.readAllStandardError().constData());
            return;
        }
        state.counters["still_percent_of_core"] = report[1].toDouble();
        state.counters["megabytes"] = report[2].toDouble();
    }
}

/// The floor that the game's figures are compared with.
void EmptyWindow(benchmark::State& state)
{
    MeasureWindow(state, {});
}
BENCHMARK(EmptyWindow)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

/// The cost and the memory are those of the home screen.
void GameWindow(benchmark::State& state)
{
    const Backend::TestBackend backend;
    MeasureWindow(state, {QString::fromStdString(backend.EnvironmentFile().string())});
}
BENCHMARK(GameWindow)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

std::optional<int> RunAsWindowProcess(const QStringList& arguments)
{
    // value(1) gives an empty string when there is no such argument, so a plain start of the
    // benchmarks falls through here.
    if (arguments.value(1) != kWindowOption)
        return std::nullopt;

    if (arguments.size() == 2) {
        QQmlEngine qml;
        QQmlComponent empty(&qml);
        empty.setData("import QtQuick; Window {}", {});
        const std::unique_ptr<QObject> window(empty.create());
        ShowAndReport(*qobject_cast<QQuickWindow*>(window.get()));
    } else {
        const Device device(arguments[2]);
        Engine::Stage stage(kWindowSize);
        const Vorlex::App app(stage);
        Engine::FrameLoop frames;
        // Has to be set before ShowAndReport, which blocks until the report is out. Registering
        // after 2 of the 6 settling seconds leaves about 4 for the home screen to come to rest.
        Engine::TimedCall::After(kTimeToLoginScreen, {&stage.Window(), GoHomeAsNewPlayer});
        ShowAndReport(stage.Window());
    }
    return 0;
}

} // namespace Bench
