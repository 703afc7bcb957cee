#include "app/App.h"
#include "bench/Device.h"
#include "bench/Memory.h"
#include "game/record/GameResultData.h"
#include "game/round/GameController.h"
#include "game/rules/Solver.h"
#include "gameserver/model/games/Game.h"
#include "home/main/MainViewController.h"
#include "platform/engine/Frame.h"
#include "platform/engine/scene/Transform.h"
#include "tests/support/backend/TestBackend.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <optional>

namespace Bench {
namespace {

using namespace Engine;
using namespace Vorlex;
using namespace std::chrono_literals;

constexpr QSize kWindowSize{640, 1156};
constexpr Seconds kFrame{1.0 / 60};
constexpr Seconds kTimeToStart = 5s;
constexpr Seconds kTimeToResults = 4s;
/// The clock of a round that is no longer traced on.
constexpr Seconds kLongFrame{0.25};
constexpr std::size_t kWordsPerGame = 8;

/// Fifteen tiles a second, from a mouse that reports four times a frame.
constexpr int kFramesPerTile = 4;
constexpr int kMovesPerFrame = 4;

/// Plays the app frame by frame, and notes in milliseconds what each frame cost.
class Player {
public:
    explicit Player(QQuickWindow& window)
        : m_window(window)
    {
    }

    /// Frames of `step` each, every one drawn.
    void Wait(Seconds duration, Seconds step = kFrame)
    {
        for (Seconds waited{}; waited < duration; waited += step)
            Frame(step);
    }

    void Trace(const BoardController& board, TilePath word)
    {
        QPointF finger = board.GetTileFromId(word.front())->Position();
        Send(QEvent::MouseButtonPress, finger);
        for (const int id : word) {
            const TileController& tile = *board.GetTileFromId(id);
            const QPointF step = (tile.Position() - finger) / (kFramesPerTile * kMovesPerFrame);
            for (int frame = 0; frame < (id == word.front() ? 1 : kFramesPerTile); ++frame) {
                for (int move = 0; move < kMovesPerFrame; ++move)
                    Send(QEvent::MouseMove, finger += step);
                Frame();
            }
            const bool isLit = tile.IsSelected() && tile.property("selectedImage").value<QQuickItem*>()->opacity() > 0;
            lateTiles += isLit || board.inputDisabled ? 0 : 1;
        }
        Send(QEvent::MouseButtonRelease, finger);
        Frame();
    }

    std::vector<double> logic;
    std::vector<double> whole;
    std::vector<double> busy;
    int lateTiles = 0;

private:
    void Frame(Seconds step = kFrame)
    {
        const double busyBefore = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        const auto sinceStart = [start] { return (std::chrono::steady_clock::now() - start) / 1.0ms; };
        RunFrame(step);
        logic.push_back(double(sinceStart()));

        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &draw);
        QCoreApplication::processEvents();
        whole.push_back(double(sinceStart()));
        busy.push_back(ThreadMilliseconds() - busyBefore);
    }

    /// What this thread, which also draws, has spent: a frame's cost without the time other programs took the core. The
    /// painter hands large fills to threads of its own, whose time is not in it: a frame far longer than this waits on
    /// them, or on other programs.
    static double ThreadMilliseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    void Send(QEvent::Type type, QPointF point)
    {
        const QPointF position = WorldToWindow(point);
        QMouseEvent event(type, position, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &event);
    }

    QQuickWindow& m_window;
};

double Percentile(std::vector<double> values, double percent)
{
    std::ranges::sort(values);
    return values[std::size_t(double(values.size() - 1) * percent / 100)];
}

/// Traces the board's words one after another until the round ends; or only `words` of them, and then lets the clock
/// run out in long frames.
void PlayToTheResults(Player& player, std::optional<std::size_t> words = std::nullopt)
{
    const auto game = std::make_shared<Vantorra::Game>();
    game->rounds = {std::make_shared<Vantorra::GameRound>()};
    GameController::Open(game, GameController::GameMode::PracticeMode);
    player.Wait(1s);

    const BoardController& board = *GetComponentInChildren<BoardController>(GameController::Get().Item());
    const std::vector<SolvedWord> found = Solver::FindAllWords(*GameResultData::Instance()->board);
    for (std::size_t index = 0; !board.inputDisabled && index < words.value_or(SIZE_MAX); ++index)
        player.Trace(board, found[index % found.size()].Sequence);
    while (!board.inputDisabled)
        player.Wait(1s, kLongFrame);
    player.Wait(kTimeToResults);
}

double ResidentMegabytesAfterTrim()
{
    malloc_trim(0);
    return ResidentMegabytes();
}

/// Round after round, each followed by the way home: what is held after the 50th should be what was after the 5th.
/// Memory is read after handing freed pages back, so that it counts what is still held.
void MemoryOverGames(benchmark::State& state)
{
    constexpr int kFirst = 5;
    constexpr int kLast = 50;
    const Backend::TestBackend backend;
    const Device device(QString::fromStdString(backend.EnvironmentFile().string()));
    Stage stage(kWindowSize);
    const App app(stage);
    stage.Window().resize(kWindowSize);
    stage.Window().show();
    Player player(stage.Window());
    player.Wait(kTimeToStart);

    double afterFirst = 0;
    double afterLast = 0;
    for (auto _ : state) {
        for (int game = 1; game <= kLast; ++game) {
            PlayToTheResults(player, kWordsPerGame);
            MainViewController::Open();
            player.Wait(1s);
            if (game == kFirst)
                afterFirst = ResidentMegabytesAfterTrim();
        }
        afterLast = ResidentMegabytesAfterTrim();
    }
    state.counters["after_5_megabytes"] = afterFirst;
    state.counters["after_50_megabytes"] = afterLast;
    state.counters["growth_percent"] = 100 * (afterLast - afterFirst) / afterFirst;
}
BENCHMARK(MemoryOverGames)->Iterations(1)->Unit(benchmark::kSecond);

/// Every frame from the round's sliding in to its results, traced without a pause.
void RoundOfFastTracing(benchmark::State& state)
{
    const Backend::TestBackend backend;
    const Device device(QString::fromStdString(backend.EnvironmentFile().string()));
    Stage stage(kWindowSize);
    const App app(stage);
    stage.Window().resize(kWindowSize);
    stage.Window().show();
    Player(stage.Window()).Wait(kTimeToStart);

    Player player(stage.Window());
    for (auto _ : state)
        PlayToTheResults(player);

    state.counters["words"] = GameResultData::Instance()->numberOfRightWords;
    state.counters["late_tiles"] = player.lateTiles;
    state.counters["logic_p99_ms"] = Percentile(player.logic, 99);
    state.counters["frame_p50_ms"] = Percentile(player.whole, 50);
    state.counters["frame_p99_ms"] = Percentile(player.whole, 99);
    state.counters["frame_max_ms"] = Percentile(player.whole, 100);
    state.counters["frame_cpu_p99_ms"] = Percentile(player.busy, 99);
}
BENCHMARK(RoundOfFastTracing)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench
