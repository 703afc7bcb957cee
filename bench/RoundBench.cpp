#include "app/App.h"
#include "bench/Device.h"
#include "game/record/GameResultData.h"
#include "game/round/GameController.h"
#include "game/rules/Solver.h"
#include "gameserver/model/games/Game.h"
#include "platform/engine/Frame.h"
#include "platform/engine/scene/Transform.h"
#include "tests/support/backend/TestBackend.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace Bench {
namespace {

using namespace Engine;
using namespace Vorlex;
using namespace std::chrono_literals;

constexpr QSize kWindowSize{640, 1156};
constexpr Seconds kFrame{1.0 / 60};
constexpr Seconds kTimeToStart = 5s;
constexpr Seconds kTimeToResults = 4s;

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

    void Wait(Seconds duration)
    {
        for (Seconds waited{}; waited < duration; waited += kFrame)
            Frame();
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
    int lateTiles = 0;

private:
    void Frame()
    {
        const auto start = std::chrono::steady_clock::now();
        const auto sinceStart = [start] { return (std::chrono::steady_clock::now() - start) / 1.0ms; };
        RunFrame(kFrame);
        logic.push_back(double(sinceStart()));

        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &draw);
        QCoreApplication::processEvents();
        whole.push_back(double(sinceStart()));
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

void PlayToTheResults(Player& player)
{
    const auto game = std::make_shared<Vantorra::Game>();
    game->rounds = {std::make_shared<Vantorra::GameRound>()};
    GameController::Open(game, GameController::GameMode::PracticeMode);
    player.Wait(1s);

    const BoardController& board = *GetComponentInChildren<BoardController>(GameController::Get().Item());
    const std::vector<SolvedWord> words = Solver::FindAllWords(*GameResultData::Instance()->board);
    for (std::size_t index = 0; !board.inputDisabled; ++index)
        player.Trace(board, words[index % words.size()].Sequence);
    player.Wait(kTimeToResults);
}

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
}
BENCHMARK(RoundOfFastTracing)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench
