// A request to the local backend, handed to its request handlers in process. The first line is the route, such as
// "game/tembit/createGame", or "GET " and a page; the rest is the request's JSON, to which the target adds what the
// envelope of a signed-in player carries unless the input gives it. The backend lives as long as the process, over
// small dictionaries of its own, and its clock moves a minute with each request, so that its sample players play. A
// refusal is an answer like any other, but an exception of another kind, in a handler or an appointment, is a fault.

#include "backend/Service.h"
#include "backend/core/Secrets.h"
#include "connector/codec/Crypto.h"
#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"
#include "game/rules/dictionary/LanguageFiles.h"
#include "tests/fuzz/Fuzz.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using namespace Backend;
using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr auto kVersion = "1.0";

/// The graph of the words CAT, CATS and TACT, in any language's letters, as the dictionary tool writes it.
Vorlex::Bytes SmallDictionary()
{
    const std::uint32_t nodes[] = {
        0x00200000,                                 // 0: no letter, the end of its list
        'C' << 24 | 5,        'T' << 24 | 0x200008, // 1, 2: the root list
        'S' << 24 | 0x300000,                       // 3: CATS
        'T' << 24 | 0x300003,                       // 4: CAT
        'A' << 24 | 0x200004,                       // 5: CA
        'T' << 24 | 0x300000,                       // 6: TACT
        'C' << 24 | 0x200006,                       // 7: TAC
        'A' << 24 | 0x200007,                       // 8: TA
    };
    Vorlex::Bytes bytes;
    for (const std::uint32_t node : nodes)
        Vorlex::AppendBigEndian(bytes, node);
    return Vorlex::LanguageFiles::WriteDictionary(Vorlex::WordGraph(bytes));
}

void WriteFile(const fs::path& path, const Vorlex::Bytes& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

fs::path MakeResources(const fs::path& directory)
{
    const fs::path resources = directory / "resources";
    fs::create_directories(resources / "Backend");
    for (const auto& table : fs::directory_iterator(fs::path(VORLEX_SOURCE_DIR) / "backend/data"))
        fs::copy_file(table.path(), resources / "Backend" / table.path().filename());
    const std::uint32_t seeds[] = {1, 2, 3};
    for (const auto language : Vorlex::BoardConstants::kLanguages) {
        WriteFile(resources / Vorlex::LanguageFiles::DictionaryPath(language), SmallDictionary());
        WriteFile(resources / Vorlex::LanguageFiles::SeedsPath(language), Vorlex::LanguageFiles::WriteSeeds(seeds));
    }
    return resources;
}

/// What the server answers as an internal error, or drops from its agenda: no input may bring it about.
void Fault(std::string_view what)
{
    std::fprintf(stderr, "The backend: %.*s\n", int(what.size()), what.data());
    Fuzz::Fail("an exception that is no refusal of the service's own");
}

class Player {
public:
    Player()
    {
        fs::remove_all(m_directory);
        const Config config{
            .sharedKey = std::string(32, 'k'),
            .signingPrefix = "PRE",
            .passwordPrefix = "PASS",
            .dataDirectory = m_directory / "data",
            .resourceDirectory = MakeResources(m_directory),
        };
        m_signingPrefix = config.signingPrefix;
        m_key = config.sharedKey;
        m_service = std::make_unique<Service>(
            config, [this] { return m_now; }, Fault);
        const Json user{{"username", "Fuzz"},
                        {"password", Codec::PasswordHash(config.passwordPrefix, "secret")},
                        {"email", "fuzz@example.org"},
                        {"deviceId", "device"}};
        const Json answer = Json::parse(Post("user/register", {{"user", user}}).body);
        m_userId = answer.at("userId");
        m_session = answer.at("session");
    }

    ~Player() { fs::remove_all(m_directory); }

    HttpAnswer Post(const std::string& path, Json members)
    {
        m_now += std::chrono::minutes(1);
        const std::int64_t timestamp = ToMillis(m_now);
        members.emplace("userId", m_userId);
        members.emplace("session", m_session);
        members.emplace("version", kVersion);
        members.emplace("timestamp", std::to_string(timestamp));
        members.emplace("ticket", Codec::Ticket({m_signingPrefix, kVersion, path, m_session, timestamp}));
        return PostText(path, members.dump());
    }

    HttpAnswer PostText(const std::string& path, std::string_view json)
    {
        const std::string iv(Codec::kAesBlockSize, 'i');
        HttpAnswer answer =
            m_service->Post(path, Codec::ToHex(iv, Codec::LetterCase::Upper), Codec::EncodeBody(json, m_key, iv));
        if (answer.status == HttpStatus::Ok || answer.status == HttpStatus::ServerError)
            answer.body = Codec::DecodeBody(answer.body, m_key, iv);
        return answer;
    }

    HttpAnswer Get(std::string_view path) { return m_service->Get(path); }

private:
    fs::path m_directory = fs::temp_directory_path() / ("vorlex-fuzz-backend-" + std::to_string(getpid()));
    std::string m_signingPrefix;
    std::string m_key;
    Time m_now = FromMillis(1'750'000'000'000);
    std::unique_ptr<Service> m_service;
    std::int64_t m_userId = 0;
    std::string m_session;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Player player;
    const auto [route, body] = Fuzz::SplitLine(Fuzz::Text(data, size));
    if (route.starts_with("GET ")) {
        std::ignore = player.Get(route.substr(4));
        return 0;
    }
    const std::string path(route);
    Json members = Json::parse(body, nullptr, false);
    const HttpAnswer answer = members.is_object() ? player.Post(path, std::move(members)) : player.PostText(path, body);
    // Every answer that the backend encrypts is JSON.
    if ((answer.status == HttpStatus::Ok || answer.status == HttpStatus::ServerError)
        && Json::parse(answer.body, nullptr, false).is_discarded())
        Fuzz::Fail("the backend encrypted an answer that is not JSON");
    return 0;
}
