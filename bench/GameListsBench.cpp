/*
 * Times reading the game lists back from the cache as the number of cached games grows. The list
 * is filled and written before the timed loop, so only the reading counts.
 */
#include "bench/Device.h"
#include "gameserver/api/games/CachedGames.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "tests/support/backend/TestBackend.h"

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Vantorra;

void ReadCachedGameLists(benchmark::State& state)
{
    const Backend::TestBackend backend;
    const Device device(QString::fromStdString(backend.EnvironmentFile().string()));
    VantorraHost::InitVantorra("en_US");

    const auto list = CachedGames::ReadList(GameListType::GAMES);
    for (int id = 1; id <= state.range(0); ++id) {
        const auto game = std::make_shared<Game>();
        game->id = id;
        for (int round = 0; round < Game::kRoundCount; ++round)
            game->rounds.push_back(std::make_shared<GameRound>());
        list->games.push_back(game);
    }
    CachedGames::WriteList(list);

    for (auto _ : state)
        benchmark::DoNotOptimize(GameMethods::GetAllGameListsFromCache());
}
// The sizes double from one run to the next, so a reading cost that is linear in the games should
// double too.
BENCHMARK(ReadCachedGameLists)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
