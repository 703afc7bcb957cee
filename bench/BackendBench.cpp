/*
 * Times a client's calls to a live backend. Each benchmark builds its own backend and players, so
 * none meets games left by another. Setup is done before the timing loop or with the clock paused,
 * and a status or size taken from the answer keeps the work from being optimised away. The memory
 * benchmark alone runs the backend as a separate process, so that the peak it reports leaves out
 * the clients.
 */
#include "bench/Memory.h"
#include "tests/support/backend/Crowd.h"
#include "tests/support/backend/Requests.h"
#include "tests/support/backend/TestBackend.h"
#include "tests/support/backend/WireClient.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <thread>

// Whole round trips over loopback HTTP, the client's encoding and parsing included; and, for the largest answer, the
// server's share alone: from sending the request to holding the answer's decrypted text.

namespace Backend {
namespace {

using namespace Requests;

/// A player with five running and twenty finished games.
struct BusyPlayer {
    // Games 0 to 19 are resigned as soon as they are accepted, and 20 to 24 stay open. `game` ends
    // as the last of these, so benchmarks that ask for it get a running game.
    BusyPlayer()
    {
        player.Register("Ann");
        opponent.Register("Bob");
        for (int count = 0; count < 25; ++count) {
            game = StartGame();
            if (count < 20)
                opponent.Call("game/tembit/resignGame", AboutGame(game));
        }
    }

    GameId StartGame()
    {
        const GameId id = player.Call("game/tembit/createGame", NewGame(opponent.userId)).at("id");
        opponent.Call("game/tembit/acceptGame", AboutGame(id));
        return id;
    }

    // Declared before the clients, which are built from its settings; they are also destroyed
    // before it.
    TestBackend backend;
    WireClient player{backend.Settings()};
    WireClient opponent{backend.Settings()};
    GameId game = 0;
};

// `members` is built by the caller before the loop, so its making is not timed. The same request
// is sent in every iteration, which suits only calls that can be repeated.
void Measure(benchmark::State& state, WireClient& client, const char* path, const Json& members)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(client.Call(path, members).at("status"));
}

void BackendCreateGame(benchmark::State& state)
{
    BusyPlayer busy;
    for (auto _ : state) {
        const GameId id = busy.player.Call("game/tembit/createGame", NewGame(busy.opponent.userId)).at("id");
        // The decline is not timed. It settles the new game, so that unanswered ones do not pile
        // up as iterations go on.
        state.PauseTiming();
        busy.opponent.Call("game/tembit/declineGame", AboutGame(id));
        state.ResumeTiming();
    }
}

// Every iteration plays round 0, and so needs a game in which it is still unplayed. That game is
// begun and accepted while the clock is paused.
void BackendPlayRound(benchmark::State& state)
{
    BusyPlayer busy;
    for (auto _ : state) {
        state.PauseTiming();
        const Json round = Round(busy.StartGame(), 0, 100);
        state.ResumeTiming();
        benchmark::DoNotOptimize(busy.player.Call("game/vorlex/playRound", round).at("status"));
    }
}

void BackendRefreshUnchangedGames(benchmark::State& state)
{
    BusyPlayer busy;
    // The inner refresh runs once, before timing. Its answer shapes the request that is then
    // repeated, and nothing plays in between, so the games stay as that answer described them.
    Measure(state, busy.player, "game/tembit/refreshCache", RefreshAfter(busy.player.Call("game/tembit/refreshCache")));
}

void BackendRequest(benchmark::State& state, const char* path)
{
    BusyPlayer busy;
    Json members = AboutGame(busy.game);
    // Game, user and currency go into one body, so that this function can be captured for paths
    // that need different members.
    members.update(AboutUser(busy.player.userId));
    members["currency"] = "8";
    Measure(state, busy.player, path, members);
}

void BackendAnswerText(benchmark::State& state, const char* path)
{
    BusyPlayer busy;
    for (auto _ : state) {
        state.PauseTiming();
        // The envelope is made afresh for each request while the clock is paused, which leaves
        // only Post to be timed. Taking the size of the body needs no JSON parsing.
        const std::string body = busy.player.Envelope(path, Json::object());
        state.ResumeTiming();
        benchmark::DoNotOptimize(busy.player.Post(path, body).body.size());
    }
}

/// A request beside 200 connections that send nothing and 40 that send a byte of their headers every half second, for
/// longer than the server waits for a request, with the crowd renewed as the server closes its connections. The figure
/// is the slowest answer.
void BackendRequestBesideACrowd(benchmark::State& state)
{
    using namespace std::chrono;
    BusyPlayer busy;
    // Together 240 connections, below the 256 that Intake gathers at once, so it is the deadline
    // that closes them and not the arrival of newer ones.
    Crowd crowd(busy.backend.Settings().port, 200, 40);
    // Declared after the crowd, so that it is stopped and joined before the crowd it uses is
    // destroyed. The join may wait out the current half second of sleep.
    std::jthread beats([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(500ms);
            crowd.Beat();
            crowd.Renew();
        }
    });
    const Json members = AboutGame(busy.game);
    double slowest = 0;
    for (auto _ : state) {
        const auto start = steady_clock::now();
        benchmark::DoNotOptimize(busy.player.Call("game/tembit/readGame", members).at("status"));
        slowest = std::max(slowest, duration<double, std::milli>(steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
}

/// The backend as its own process, with the keys and the port of a test backend that steps aside for it.
class BackendProcess {
public:
    BackendProcess()
    {
        // Frees the port before the child process binds it. The settings and the environment file
        // of the stopped backend remain in use.
        m_keys.Stop();
        m_process.start(
            QCoreApplication::applicationDirPath() + "/vorlex-backend",
            {"--environment", QString::fromStdString(m_keys.EnvironmentFile().string()), "--data-dir", m_data.path()});
        // Each wait lasts up to ten seconds and starts again with any output. The loop also ends
        // when the process exits or falls silent, so leaving it does not prove that the backend
        // listens.
        while (m_process.waitForReadyRead(10'000) && !m_process.readAllStandardOutput().contains("listening"))
            ;
    }
    // The process is waited for here because the members go afterwards, among them the directory
    // that holds its data.
    ~BackendProcess()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    [[nodiscard]] Config Settings() const { return m_keys.Settings(); }

    /// The most memory it has held, from the kernel's count.
    [[nodiscard]] double PeakMegabytes() const
    {
        // The kernel drops this entry when the process ends, so the peak has to be read while the
        // backend still runs.
        return Bench::StatusMegabytes(QString::number(m_process.processId()), "VmHWM");
    }

private:
    TestBackend m_keys;
    QTemporaryDir m_data;
    QProcess m_process;
};

/// Twenty players with a busy week: games begun, played, resigned and refreshed; the tournament and the rankings read.
void BackendProcessMemory(benchmark::State& state)
{
    const BackendProcess backend;
    for (auto _ : state) {
        std::vector<WireClient> players;
        for (int index = 0; index < 20; ++index)
            players.emplace_back(backend.Settings()).Register("player" + std::to_string(index));
        for (std::size_t index = 0; index < players.size(); ++index) {
            WireClient& player = players[index];
            // The players form a ring: player 19 meets (19 + 1) % 20 = player 0. Each thus begins
            // ten games and is invited to ten.
            WireClient& opponent = players[(index + 1) % players.size()];
            for (int count = 0; count < 10; ++count) {
                const GameId game = player.Call("game/tembit/createGame", NewGame(opponent.userId)).at("id");
                opponent.Call("game/tembit/acceptGame", AboutGame(game));
                player.Call("game/vorlex/playRound", Round(game, 0, 100 + count));
                // Counts 0, 2, 4, 6 and 8 are resigned, so of the 200 games 100 stay open.
                if (count % 2 == 0)
                    opponent.Call("game/tembit/resignGame", AboutGame(game));
            }
            player.Call("game/tembit/refreshCache");
            player.Call("game/tembit/listRankings", AboutUser(player.userId));
        }
    }
    const double peak = backend.PeakMegabytes();
    if (peak == 0)
        state.SkipWithError("the backend did not start");
    state.counters["peak_megabytes"] = peak;
}

void InRealMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    // The server works on other threads or in another process, which the processor time of the
    // benchmark's own thread would miss.
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BackendCreateGame)->Apply(InRealMilliseconds);
// One pass only: a peak never falls, and each further pass would add its games to it.
BENCHMARK(BackendProcessMemory)->Iterations(1)->Apply(InRealMilliseconds);
BENCHMARK(BackendPlayRound)->Apply(InRealMilliseconds);
BENCHMARK(BackendRefreshUnchangedGames)->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, refreshWithEmptyCache, "game/tembit/refreshCache")->Apply(InRealMilliseconds);
// The same path and label as the line above, so that the two figures can be set side by side.
BENCHMARK_CAPTURE(BackendAnswerText, refreshWithEmptyCache, "game/tembit/refreshCache")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, readGame, "game/tembit/readGame")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, settings, "game/tembit/settings")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, rankings, "game/tembit/listRankings")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, statistics, "game/tembit/readAllPlayerStats")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, achievements, "achievement/listAchievements")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, balance, "commerce/getBalance")->Apply(InRealMilliseconds);
// Five seconds outlast the three that Intake allows a request, so connections are closed and
// renewed during the measurement.
BENCHMARK(BackendRequestBesideACrowd)->MinTime(5)->Apply(InRealMilliseconds);

} // namespace
} // namespace Backend
