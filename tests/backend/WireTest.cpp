#include "tests/backend/BackendTest.h"

#include "backend/core/Secrets.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Backend {
namespace {

using Wire = BackendTest;
using namespace std::chrono_literals;

/// A connection that sends the start of a request, and then one more byte of its headers at each beat.
class SlowSender {
public:
    explicit SlowSender(int port)
    {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category(), "connect");
        Send("POST /user/login HTTP/1.1\r\nX-Slow: ");
    }
    ~SlowSender() { close(m_socket); }
    SlowSender(const SlowSender&) = delete;
    SlowSender& operator=(const SlowSender&) = delete;

    /// Sends the next byte, unless the server has closed the connection; reads what the server may have answered.
    void Beat()
    {
        if (m_closed)
            return;
        std::array<char, 512> answer{};
        ssize_t read = 0;
        while ((read = recv(m_socket, answer.data(), answer.size(), MSG_DONTWAIT)) > 0) { }
        m_closed = read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !Send("x");
    }

    [[nodiscard]] bool IsClosed() const { return m_closed; }

private:
    bool Send(std::string_view text) { return send(m_socket, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    bool m_closed = false;
};

TEST_F(Wire, AWrongKeyTicketOrLoginTokenIsRefusedAndChangesNothing)
{
    const Json invitation = Requests::NewGame(bob.userId);
    const auto refusal = [&](WireClient client) {
        return client.Call("game/tembit/createGame", invitation)["message"];
    };

    WireClient forger = ann;
    forger.server.sharedKey[0] ^= 1;
    EXPECT_EQ(forger.Post("game/tembit/createGame", invitation.dump()).status, HttpStatus::BadRequest);

    forger = ann;
    forger.server.signingPrefix = "forged";
    EXPECT_EQ(refusal(forger), "invalid ticket");

    for (const auto& session : {bob.session, std::optional<std::string>("guess"), std::optional<std::string>()}) {
        forger = ann;
        forger.session = session;
        EXPECT_EQ(refusal(forger), "wrong user");
    }
    EXPECT_EQ(refusal(stranger), "wrong user");
    EXPECT_EQ(Games(bob, kInvites).size(), 0U);
}

TEST_F(Wire, MalformedAndOversizedRequestsAreRefusedAndTheServerGoesOn)
{
    const std::string deep = R"({"user":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& json : {std::string("{"), std::string("[]"), std::string(R"({"ticket":7})"), deep})
        EXPECT_EQ(ann.Post("user/login", json).status, HttpStatus::ServerError);
    for (const Json& game : {Json("text"), Json{{"language", 13}}, Json{{"language", 1e300}}})
        EXPECT_EQ(ann.Call("game/tembit/createGame", {{"game", game}})["message"], "bad request");

    EXPECT_EQ(ann.Post("user/login", Secrets::NewToken(400'000)).status, HttpStatus::PayloadTooLarge);
    EXPECT_EQ(ann.Post("user/login", std::string(2'000'000, ' ')).status, HttpStatus::BadRequest);
    const std::string chunked = "POST /user/login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40001\r\n";
    EXPECT_EQ(ann.Exchange(chunked + std::string(0x40001, 'x')).status, HttpStatus::PayloadTooLarge);
    EXPECT_EQ(ann.Exchange("POST /user/login HTTP/1.1\r\nContent-Length: 0\r\n\r\n").status, HttpStatus::BadRequest);
    EXPECT_EQ(ann.Post("user/unheardOf", "{}").status, HttpStatus::NotFound);
    EXPECT_EQ(ann.Get("unheardOf").status, HttpStatus::NotFound);

    EXPECT_EQ(ann.Call("game/tembit/events", {{"events", {"1,4001,Main,,"}}})["status"], "OK");
}

TEST_F(Wire, AConnectionThatSendsTooSlowlyIsClosedAndOthersAreStillAnswered)
{
    // More of them than the server has threads. Each sends well within the time that the server waits for one byte,
    // so only a limit on the whole request ends them.
    constexpr int kSenders = 6;
    constexpr int kMostBeats = 300;
    std::vector<std::unique_ptr<SlowSender>> senders;
    for (int sender = 0; sender < kSenders; ++sender)
        senders.push_back(std::make_unique<SlowSender>(backend.Settings().port));

    std::atomic<bool> gaveUp = false;
    std::jthread trickle([&](const std::stop_token& stop) {
        for (int beat = 0; beat < kMostBeats && !stop.stop_requested(); ++beat) {
            std::this_thread::sleep_for(200ms);
            for (auto& sender : senders)
                sender->Beat();
            if (std::ranges::all_of(senders, &SlowSender::IsClosed))
                return;
        }
        gaveUp = true;
    });

    EXPECT_EQ(ann.Call("user/friends")["status"], "OK");
    EXPECT_FALSE(gaveUp) << "answered only once the slow senders had stopped by themselves";
    trickle.join();
    EXPECT_FALSE(gaveUp) << "the server kept a slow sender's connection open";
}

TEST_F(Wire, NoCredentialIsStoredInTheClear)
{
    const Json player = ann.LogIn("Ann");
    ann.Call("user/registerPushId", {{"user", {{"deviceToken", "push-token"}}}});
    backend.Stop();

    const std::string stored = Contents(backend.Settings().dataDirectory / "backend.sqlite");
    ASSERT_NE(stored.find("ann@example.org"), std::string::npos);
    for (const std::string& secret :
         {player["password"].get<std::string>(), *ann.session, ann.deviceId, {"push-token"}})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace Backend
