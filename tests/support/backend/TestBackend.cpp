/*
 * Runs a backend inside the test's process and lets the test steer its clock, dice and network.
 * Start builds a Service and an HttpServer in front of it, with a callback that asks NextFault
 * what a path should suffer; a slow answer waits in Hold. The test's thread and the server's share
 * the atomics, and the fault plan under m_faultMutex. The helpers that read or change players go
 * through Transact, so they work only between Start and Stop.
 */
#include "tests/support/backend/TestBackend.h"

#include "backend/Service.h"
#include "backend/accounts/Users.h"
#include "backend/core/Secrets.h"
#include "backend/core/Text.h"
#include "backend/shop/Wallets.h"
#include "backend/wire/HttpServer.h"
#include "connector/codec/Crypto.h"
#include "connector/codec/TextEncodings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <thread>

namespace Backend {
namespace {

using namespace std::chrono;

// Without the variable the seed is kDefaultSeed. Text that does not parse, -1 or 4294967296
// throws, so a mistyped seed cannot pass for the default run.
std::uint32_t SeedFromEnvironment()
{
    const char* given = std::getenv("VORLEX_BACKEND_SEED");
    const auto seed = given ? ParseNumber(given) : std::nullopt;
    if (given && (!seed || *seed < 0 || *seed > std::numeric_limits<std::uint32_t>::max()))
        throw std::invalid_argument("VORLEX_BACKEND_SEED is no number from 0 to 4294967295");
    return seed ? static_cast<std::uint32_t>(*seed) : TestBackend::kDefaultSeed;
}

/// How many seeds DealNext tries.
constexpr std::uint32_t kSeedsToDealFrom = 1000;

} // namespace

TestBackend::TestBackend(std::string storePublicKey)
    : m_config{
        .sharedKey = Codec::RandomBytes(32),
        .signingPrefix = Secrets::NewToken(3),
        .passwordPrefix = Secrets::NewToken(4),
        .storePublicKey = std::move(storePublicKey),
        .dataDirectory = std::filesystem::temp_directory_path() / ("vorlex-backend-" + Secrets::NewToken(8)),
        .seed = SeedFromEnvironment(),
    }
    , m_now(Time(sys_days(year(2025) / June / 11) + hours(12)))
{
    // Start comes first because it learns the port, which ApiUrl puts into the environment file.
    Start();
    WriteEnvironmentFile();
}

TestBackend::~TestBackend()
{
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(m_config.dataDirectory, ignored);
}

std::string TestBackend::ApiUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_config.port) + "/";
}

std::filesystem::path TestBackend::EnvironmentFile() const
{
    return m_config.dataDirectory / "environment.json";
}

void TestBackend::Stop()
{
    // An answer held for the clock would hold up the shutdown.
    m_releasing = true;
    // The server goes before the service, since it was built on a reference to it.
    m_server.reset();
    m_releasing = false;
    m_service.reset();
}

void TestBackend::Start()
{
    Stop();
    Config config = m_config;
    // Only the copy gets the shifted seed: from 2026, the first start runs on 2026 and the second
    // on 2027, while SeedSetting and DealNext keep to 2026.
    config.seed = *m_config.seed + m_starts++;
    m_service = std::make_unique<Service>(config, [this] { return Now(); });
    const auto admit = [this](std::string_view path) {
        // No fault and a slow one both end as Mishap::None, because NextFault returns Slow only
        // after the wait in Hold is over.
        switch (NextFault(path).value_or(Fault::Slow)) {
        case Fault::Fail:
            return HttpServer::Mishap::Fail;
        case Fault::Drop:
            return HttpServer::Mishap::Drop;
        case Fault::Slow:
            return HttpServer::Mishap::None;
        }
        return HttpServer::Mishap::None;
    };
    m_server = std::make_unique<HttpServer>(*m_service, m_config.port, admit);
    // Kept so that the next Start asks for the same port and the URL in the environment file stays
    // right.
    m_config.port = m_server->Port();
}

std::string TestBackend::SeedSetting() const
{
    return "VORLEX_BACKEND_SEED=" + std::to_string(*m_config.seed);
}

void TestBackend::DealNext(int language, const std::function<bool(const GameBoard&)>& wanted)
{
    Transact([&](World& world) {
        // Each seed gets fresh dice, so world.deals is untouched until a board passes; it is then
        // seeded with the same number to deal that board again. From 2026, the seeds tried are
        // 2026 to 3025.
        for (std::uint32_t seed = *m_config.seed; seed - *m_config.seed < kSeedsToDealFrom; ++seed) {
            std::mt19937 dice(seed);
            if (wanted(world.boards.Deal(language, 0, dice))) {
                world.deals.seed(seed);
                return;
            }
        }
        throw std::runtime_error("no board of the first thousand seeds in language " + std::to_string(language)
                                 + " is the one wanted");
    });
}

void TestBackend::InjectFault(Fault fault, int count, std::string path)
{
    const std::scoped_lock lock(m_faultMutex);
    m_injected.insert(m_injected.end(), count, {fault, std::move(path)});
}

void TestBackend::SetFaultRate(double share, std::uint64_t seed)
{
    const std::scoped_lock lock(m_faultMutex);
    m_faultRate = share;
    m_faultDice.seed(seed);
}

void TestBackend::ClearFaults()
{
    {
        const std::scoped_lock lock(m_faultMutex);
        m_injected.clear();
        m_faultRate = 0;
    }
    // The flag stays up until the waiting answers have left Hold. Lowered at once, it could be
    // missed during their sleep, and they would wait on.
    m_releasing = true;
    while (m_held > 0)
        std::this_thread::yield();
    m_releasing = false;
}

// Planned faults go first, in the order of their injection, and each is used up by one request;
// one with an empty path fits any. The random share is drawn only when no planned fault fits.
std::optional<TestBackend::Fault> TestBackend::NextFault(std::string_view path)
{
    std::optional<Fault> fault;
    {
        const std::scoped_lock lock(m_faultMutex);
        if (path.starts_with("/push/"))
            return std::nullopt;
        const auto injected = std::ranges::find_if(
            m_injected, [&](const auto& planned) { return path.find(planned.second) != std::string_view::npos; });
        if (injected != m_injected.end()) {
            fault = injected->first;
            m_injected.erase(injected);
        } else if (m_faultRate > 0 && std::uniform_real_distribution<>()(m_faultDice) < m_faultRate) {
            // The draw above is at least 0 and below 1: at a share of 0.25, 0.2 meets a fault and
            // 0.25 does not. A second draw picks the kind.
            fault = std::array{Fault::Slow, Fault::Fail, Fault::Drop}[m_faultDice() % 3];
        }
    }
    if (!fault)
        return std::nullopt;
    ++m_faultsMet;
    // The mutex is free by now, so the test can inject or clear faults while an answer waits.
    if (fault == Fault::Slow)
        Hold();
    return fault;
}

void TestBackend::Hold()
{
    // Fixed before m_held rises, so a test that sees IsHoldingAnswer and then advances the clock
    // by the slowness ends the wait.
    const Time until = Now() + m_slowness.load();
    ++m_held;
    while (Now() < until && !m_releasing)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    --m_held;
}

void TestBackend::Transact(const std::function<void(World&)>& work)
{
    if (!m_service)
        throw std::logic_error("the backend is stopped");
    m_service->Transact(work);
}

UserId TestBackend::IdOf(const std::string& username)
{
    UserId id = 0;
    Transact([&](World& world) { id = Users::FindByName(world, username).value().id; });
    return id;
}

std::int64_t TestBackend::Balance(UserId user, Currency currency)
{
    std::int64_t amount = 0;
    Transact([&](World& world) { amount = Wallets::Read(world, user, currency).amount; });
    return amount;
}

void TestBackend::Credit(UserId user, Money money)
{
    Transact([&](World& world) { Wallets::Credit(world, user, money); });
}

void TestBackend::SetLevel(UserId user, int level)
{
    Transact([&](World& world) {
        // A copy, so the world keeps the old player until Save. Experience is set along with the
        // level so that the two agree.
        User player = Users::Get(world, user);
        player.level = level;
        player.experience = world.levels.ExperienceFor(level);
        Users::Save(world, player);
    });
}

void TestBackend::GrantInventory(UserId user, const std::string& item)
{
    Transact([&](World& world) {
        User player = Users::Get(world, user);
        player.inventory.insert(item);
        Users::Save(world, player);
    });
}

void TestBackend::WriteEnvironmentFile() const
{
    const std::pair<const char*, std::string> parameters[] = {
        {"productionApiURL", ApiUrl()},
        {"sharedKey", Codec::ToHex(m_config.sharedKey, Codec::LetterCase::Lower)},
        {"storeIV", Secrets::NewToken(Codec::kAesBlockSize)},
        {"signingPrefix", m_config.signingPrefix},
        {"passwordPrefix", m_config.passwordPrefix},
        {"storePublicKey", m_config.storePublicKey},
    };
    Json environment{{"type", "Production"}, {"androidMarket", "google"}};
    for (const auto& [key, value] : parameters)
        environment["parameters"].push_back({{"environment", "Production"}, {"key", key}, {"value", value}});
    std::ofstream(EnvironmentFile()) << environment;
}

} // namespace Backend
