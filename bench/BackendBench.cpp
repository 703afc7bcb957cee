#include "tests/support/backend/Requests.h"
#include "tests/support/backend/TestBackend.h"
#include "tests/support/backend/WireClient.h"

#include <benchmark/benchmark.h>

// Whole round trips over loopback HTTP, the client's encoding and parsing included; and, for the largest answer, the
// server's share alone: from sending the request to holding the answer's decrypted text.

namespace Backend {
namespace {

using namespace Requests;

/// A player with five running and twenty finished games.
struct BusyPlayer {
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

    TestBackend backend;
    WireClient player{backend.Settings()};
    WireClient opponent{backend.Settings()};
    GameId game = 0;
};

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
        state.PauseTiming();
        busy.opponent.Call("game/tembit/declineGame", AboutGame(id));
        state.ResumeTiming();
    }
}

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
    Measure(state, busy.player, "game/tembit/refreshCache", RefreshAfter(busy.player.Call("game/tembit/refreshCache")));
}

void BackendRequest(benchmark::State& state, const char* path)
{
    BusyPlayer busy;
    Json members = AboutGame(busy.game);
    members.update(AboutUser(busy.player.userId));
    members["currency"] = "8";
    Measure(state, busy.player, path, members);
}

void BackendAnswerText(benchmark::State& state, const char* path)
{
    BusyPlayer busy;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string body = busy.player.Envelope(path, Json::object());
        state.ResumeTiming();
        benchmark::DoNotOptimize(busy.player.Post(path, body).body.size());
    }
}

void InRealMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BackendCreateGame)->Apply(InRealMilliseconds);
BENCHMARK(BackendPlayRound)->Apply(InRealMilliseconds);
BENCHMARK(BackendRefreshUnchangedGames)->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, refreshWithEmptyCache, "game/tembit/refreshCache")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendAnswerText, refreshWithEmptyCache, "game/tembit/refreshCache")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, readGame, "game/tembit/readGame")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, settings, "game/tembit/settings")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, rankings, "game/tembit/listRankings")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, statistics, "game/tembit/readAllPlayerStats")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, achievements, "achievement/listAchievements")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(BackendRequest, balance, "commerce/getBalance")->Apply(InRealMilliseconds);

} // namespace
} // namespace Backend
