/*
 * Measures what the connector costs without any network: turning a record into signed, encrypted
 * bytes and back, and queueing a request that is stored on disk. MakeRequest supplies the data for
 * all three benchmarks. The bare one calls the codec and JSON library directly, while the other
 * two first set up a ScratchRun, whose environment file provides the shared key.
 */
#include "connector/codec/Crypto.h"
#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"
#include "connector/queue/PersistedRequests.h"
#include "connector/queue/QueueExecutor.h"
#include "connector/store/FilePersistence.h"
#include "connector/wire/Keys.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>

namespace TessaroConnector {
namespace {

// Shared by the bare benchmark and the scratch environment, so that both encrypt with keys of the
// same length.
constexpr std::size_t kKeySize = 32;

// Records with the shape of a game, so that these figures depend on the connector alone.

struct SampleRound {
    qint64 gameId = 0;
    int round = 0;
    bool player1Done = true;
    int player1Score = 1234;
    OptionalText player1Moves;
    OptionalText player1MoveTimes;
    List<QString> words;

    TESSARO_FIELDS(gameId, round, player1Done, player1Score, player1Moves, player1MoveTimes, SingleOrArray(words))
};

struct SampleGame : Response {
    List<SampleRound> rounds;

    TESSARO_RECORD(SampleGame, Response, rounds)
};

struct RequestSample : Request<SampleGame> {
    static constexpr APIAttribute kApi{.uri = "game/sample", .description = "Sends rounds", .persisted = true};
    List<SampleRound> rounds;

    TESSARO_REQUEST(RequestSample, rounds)
};

RequestSample MakeRequest(int roundCount, int wordsPerRound)
{
    // The fixed seed gives the same texts in every run, so figures from different runs measure the
    // same data. The lambda holds the generator by reference; a copy would start each text from
    // the same state.
    std::mt19937 random(1);
    const auto randomText = [&random](std::size_t length, std::string_view letters) {
        QString text;
        while (std::cmp_less(text.size(), length))
            text += letters[random() % letters.size()];
        return text;
    };

    RequestSample request;
    for (int index = 0; index < roundCount; ++index) {
        SampleRound round{.round = index,
                          .player1Moves = randomText(300, "0123456789ABCDEF"),
                          .player1MoveTimes = randomText(360, "0123456789,")};
        // Words have 3 to 8 letters, since random() % 6 gives 0 to 5.
        for (int word = 0; word < wordsPerRound; ++word)
            round.words.push_back(randomText(3 + random() % 6, "AEILNORST"));
        request.rounds.push_back(std::move(round));
    }
    return request;
}

RequestSample TwentyKilobyteGame()
{
    // Three rounds of 715 words are 2145 words. At 5.5 letters on average, plus two quotes and a
    // comma, they take about 18,200 bytes; moves and times add 3 * 660 = 1980, which makes some 20
    // kilobytes.
    return MakeRequest(3, 715);
}

/// One run of the app in a directory of its own, with an environment of random keys.
struct ScratchRun {
    ScratchRun()
    {
        const auto randomKey = [](const char* name, std::size_t size) {
            const std::string value = Codec::ToHex(Codec::RandomBytes(size), Codec::LetterCase::Lower);
            return Json{{"environment", "Production"}, {"key", name}, {"value", value}};
        };
        const QString path = directory.filePath("environment.json");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Redirect points to it.
        std::ofstream(path.toStdString()) << Json{
            {"type", "Production"},
            {"androidMarket", "google"},
            {"parameters", Json::array({randomKey("sharedKey", kKeySize), randomKey("storeIV", Codec::kAesBlockSize)})},
        };
        resources.Redirect("Environment", path);
    }
    // Runs before the members are destroyed, so the run ends while its resources and directory
    // still exist.
    ~ScratchRun() { Engine::EndRun(); }

    // Must stay ahead of `resources`, which is built from its path.
    QTemporaryDir directory;
    Engine::Resources resources{directory.path()};
};

struct NoNetwork : HttpExecutor {
    std::unique_ptr<HttpResponse> Request(const QString&, const QByteArray&, const HttpHeaders&) override
    {
        throw std::logic_error("the benchmarks send nothing");
    }
};

/// What the libraries alone take to print, pack, encrypt, decrypt, unpack and parse a game: the yardstick of the next.
void GameOverTheWireBare(benchmark::State& state)
{
    const std::string text = ToJson(TwentyKilobyteGame());
    // Parsed outside the loop, so that each iteration starts from a JSON tree and no conversion
    // from records is counted.
    const Json game = Json::parse(text);
    const std::string key = Codec::RandomBytes(kKeySize);
    const std::string iv = Codec::RandomBytes(Codec::kAesBlockSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(Codec::DecodeBody(Codec::EncodeBody(game.dump(), key, iv), key, iv)));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(GameOverTheWireBare)->Unit(benchmark::kMicrosecond);

/// From record to signed bytes and back to a record. Should cost at most twice the bare calls.
void GameOverTheWire(benchmark::State& state)
{
    // Has to come before the shared key is asked for, as it sets up the environment that holds the
    // key.
    const ScratchRun run;
    RequestSample game = TwentyKilobyteGame();
    const QByteArray key = Keys::SharedKey();
    for (auto _ : state) {
        RawRequest raw = Tessaro::SerializeRequest(game);
        Tessaro::SignRequest(raw);
        const SerializedRequest sent = Tessaro::SerializeRequest(raw, key);
        // The request's own bytes are read back as if they were an answer. That works because
        // SampleGame has the same `rounds` as RequestSample.
        benchmark::DoNotOptimize(Tessaro::DeserializeResponse<SampleGame>(
            Tessaro::DeserializeResponseToString(key, sent.EncryptionSalt, sent.EncryptedBody)));
    }
}
BENCHMARK(GameOverTheWire)->Unit(benchmark::kMicrosecond);

/// Queues one played round, write to disk included, behind a backlog. With 500 waiting it should stay under 8 ms.
void QueuePersistedRequest(benchmark::State& state)
{
    const ScratchRun run;
    FilePersistence store(run.directory.filePath("store"), Keys::SharedKey());
    NoNetwork executor;
    // Declared after the store and the executor that it is given, and so destroyed before them.
    QueueExecutor queue("http://localhost/", 1, &store, executor, Keys::SharedKey());

    const RequestSample round = MakeRequest(1, 0);
    for (int waiting = 0; waiting < state.range(); ++waiting)
        queue.QueueRequest(round);
    // This must be the very object that the queue appends to: pop_back below then takes out the
    // round just added, and every iteration meets the same backlog of 500.
    const auto backlog = store.Get<PersistedRequests>(QueueExecutor::PersistedRequestKey);
    // Without a file the figure would leave out the disk. After SkipWithError the loop below runs
    // no iterations.
    if (store.Keys().isEmpty())
        state.SkipWithError("the store wrote no file");

    for (auto _ : state) {
        queue.QueueRequest(round);
        backlog->Requests.pop_back();
    }
    state.counters["bytes"] = static_cast<double>(backlog->StoredText().size());
}
// Real time, because processor time would not count waiting for the disk.
BENCHMARK(QueuePersistedRequest)->Arg(500)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace TessaroConnector
