#pragma once

#include "backend/core/Config.h"
#include "backend/core/Time.h"
#include "backend/core/Types.h"
#include "backend/games/BoardMaker.h"
#include "backend/shop/Money.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Backend {

class HttpServer;
class Service;

/// The real backend inside the test's process: on a free port, with a directory and keys of its own, a clock that
/// moves only when the test moves it, and dice from a seed that the test knows.
class TestBackend {
public:
    /// Serves at once. The clock starts at noon on 11 June 2025, UTC, the day of the app's first launch in the tests.
    /// The dice start from `VORLEX_BACKEND_SEED`, or else from kDefaultSeed.
    explicit TestBackend(std::string storePublicKey = {});
    ~TestBackend();

    /// "http://127.0.0.1:<port>/"
    [[nodiscard]] std::string ApiUrl() const;
    /// The port, the keys and the data directory.
    [[nodiscard]] const Config& Settings() const { return m_config; }
    /// An environment file that leads an app, or `vorlex-backend`, here.
    [[nodiscard]] std::filesystem::path EnvironmentFile() const;

    /// Connections are refused until `Start`, which serves the same data on the same port again.
    void Stop();
    void Start();

    /// What a bad network does to a request. A slow answer waits on the backend's clock; a failed one is a bare 500 and
    /// changes nothing; a dropped one is carried out, and its connection cut before the answer.
    enum class Fault { Slow, Fail, Drop };

    /// The next `count` requests whose path contains `path` meet that fault. The push channel meets none.
    void InjectFault(Fault fault, int count = 1, std::string path = {});
    /// After those, this share of the requests (0 to 1) meets a fault, each picked by a generator of that seed.
    void SetFaultRate(double share, std::uint64_t seed);
    /// How long a slow answer waits. At most one answer waits at a time.
    void SetSlowness(Duration delay) { m_slowness = delay; }
    /// Ends every fault to come; an answer that waits goes out.
    void ClearFaults();
    /// A slow answer is waiting for the clock, which must go on for it to come.
    [[nodiscard]] bool IsHoldingAnswer() const { return m_held > 0; }
    /// How many requests have met a fault.
    [[nodiscard]] int FaultsMet() const { return m_faultsMet; }

    static constexpr std::uint32_t kDefaultSeed = 2026;
    /// What plays a run again, as a test names it when it fails: "VORLEX_BACKEND_SEED=<seed>".
    [[nodiscard]] std::string SeedSetting() const;
    /// The next board dealt in that language, the first of the next game's, passes `wanted`: of the dice's seeds from
    /// the test's own on, the first that deals such a board goes on dealing. Throws when none of a thousand does.
    void DealNext(int language, const std::function<bool(const GameBoard&)>& wanted);

    /// The sample players do what has become due before the next request is answered or the world is looked at.
    [[nodiscard]] Time Now() const { return m_now; }
    void SetTime(Time time) { m_now = time; }
    void Advance(Duration step) { SetTime(Now() + step); }

    /// Looks at or changes the state directly, in one transaction. This and the rest need a running backend.
    void Transact(const std::function<void(World&)>& work);

    [[nodiscard]] UserId IdOf(const std::string& username);
    [[nodiscard]] std::int64_t Balance(UserId user, Currency currency);
    void Credit(UserId user, Money money);
    void SetLevel(UserId user, int level);
    /// As if the player had bought it.
    void GrantInventory(UserId user, const std::string& item);

private:
    void WriteEnvironmentFile() const;
    [[nodiscard]] std::optional<Fault> NextFault(std::string_view path);
    /// Holds a slow answer until the clock has gone on, or the faults or the server end.
    void Hold();

    Config m_config;
    /// Each start of the server rolls on from a seed of its own, as a restarted server would.
    int m_starts = 0;
    std::atomic<Time> m_now;
    std::unique_ptr<Service> m_service;
    std::unique_ptr<HttpServer> m_server;

    std::mutex m_faultMutex;
    std::vector<std::pair<Fault, std::string>> m_injected;
    double m_faultRate = 0;
    std::mt19937_64 m_faultDice;
    std::atomic<Duration> m_slowness{Duration(3000)};
    std::atomic<int> m_held = 0;
    std::atomic<bool> m_releasing = false;
    std::atomic<int> m_faultsMet = 0;
};

} // namespace Backend
