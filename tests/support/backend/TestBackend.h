#pragma once

#include "backend/core/Config.h"
#include "backend/core/Time.h"
#include "backend/core/Types.h"
#include "backend/shop/Money.h"

#include <atomic>
#include <memory>
#include <string>

namespace Backend {

class HttpServer;
class Service;

/// The real backend inside the test's process: on a free port, with a directory and keys of its own, and a clock that
/// moves only when the test moves it.
class TestBackend {
public:
    /// Serves at once. The clock starts at the system's time.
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

    Config m_config;
    std::atomic<Time> m_now = SystemTime();
    std::unique_ptr<Service> m_service;
    std::unique_ptr<HttpServer> m_server;
};

} // namespace Backend
