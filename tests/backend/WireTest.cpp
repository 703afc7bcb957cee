/*
 * Sends a running backend forged, malformed, oversized and stalled requests, and checks that each
 * is refused with the expected status or message while others are still served. The Wire tests
 * reach the server through the clients of their fixture: some go through the usual calls, others
 * write raw bytes to the socket. The RequestFraming test needs no server, as it hands received
 * bytes straight to Assess. Two tests stop the backend themselves, one to time the stop and one to
 * read the database file afterwards.
 */
#include "tests/backend/BackendTest.h"

#include "backend/core/Secrets.h"
#include "backend/wire/Intake.h"
#include "tests/support/backend/Crowd.h"

#include <atomic>
#include <future>
#include <thread>

namespace Backend {
namespace {

using Wire = BackendTest;
using namespace std::chrono_literals;

TEST_F(Wire, AWrongKeyTicketOrLoginTokenIsRefusedAndChangesNothing)
{
    const Json invitation = Requests::NewGame(bob.userId);
    // Takes the client by value and returns only the message of the answer, so that each forgery
    // below can be judged in one line.
    const auto refusal = [&](WireClient client) {
        return client.Call("game/tembit/createGame", invitation)["message"];
    };

    // Every forgery starts from a fresh copy of ann with one thing changed, so a refusal can only
    // be due to that one thing, and ann herself stays valid.
    WireClient forger = ann;
    // Flipping the lowest bit of the first byte keeps the key's length, so the key is well formed
    // but different.
    forger.server.sharedKey[0] ^= 1;
    EXPECT_EQ(forger.Post("game/tembit/createGame", invitation.dump()).status, HttpStatus::BadRequest);

    forger = ann;
    forger.server.signingPrefix = "forged";
    EXPECT_EQ(refusal(forger), "invalid ticket");

    // Another user's real token, an invented one and none at all draw the same message, so the
    // answer does not tell which of them it was.
    for (const auto& session : {bob.session, std::optional<std::string>("guess"), std::optional<std::string>()}) {
        forger = ann;
        forger.session = session;
        EXPECT_EQ(refusal(forger), "wrong user");
    }
    EXPECT_EQ(refusal(stranger), "wrong user");
    // Had any of the refused calls gone through, bob would have an invitation from it by now.
    EXPECT_EQ(Games(bob, kInvites).size(), 0U);
}

TEST_F(Wire, MalformedAndOversizedRequestsAreRefusedAndTheServerGoesOn)
{
    // Valid JSON, but nested 100,000 levels deep: a parser that recursed without a limit could run
    // out of stack and take the server down.
    const std::string deep = R"({"user":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& json : {std::string("{"), std::string("[]"), std::string(R"({"ticket":7})"), deep})
        EXPECT_EQ(ann.Post("user/login", json).status, HttpStatus::ServerError);
    // A game of the wrong type and two languages that are refused; 1e300 is a valid JSON number,
    // yet fits no built-in integer type.
    for (const Json& game : {Json("text"), Json{{"language", 13}}, Json{{"language", 1e300}}})
        EXPECT_EQ(ann.Call("game/tembit/createGame", {{"game", game}})["message"], "bad request");

    // Random text hardly shrinks when packed, so the request stays large on the wire. The two
    // million spaces below pack into very little, pass that limit and are refused with another
    // status.
    EXPECT_EQ(ann.Post("user/login", Secrets::NewToken(400'000)).status, HttpStatus::PayloadTooLarge);
    EXPECT_EQ(ann.Post("user/login", std::string(2'000'000, ' ')).status, HttpStatus::BadRequest);
    const std::string chunked = "POST /user/login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // The chunk announces 0x40001 bytes, which is 262,145 or one more than 256 KiB. No closing
    // chunk follows, so the refusal has to come before the body is finished.
    EXPECT_EQ(ann.Exchange(chunked + "40001\r\n" + std::string(0x40001, 'x')).status, HttpStatus::PayloadTooLarge);
    EXPECT_EQ(ann.Exchange(chunked + "2\r\n{}\r\n0\r\n\r\n").status, HttpStatus::BadRequest);
    // With a length of zero or none announced, the request is whole at the end of its head, so it
    // has to be answered and not waited on.
    for (const std::string_view lengths : {"Content-Length: 0\r\n", ""})
        EXPECT_EQ(ann.Exchange("POST /user/login HTTP/1.1\r\n" + std::string(lengths) + "\r\n").status,
                  HttpStatus::BadRequest);
    EXPECT_EQ(ann.Post("user/unheardOf", "{}").status, HttpStatus::NotFound);
    EXPECT_EQ(ann.Get("unheardOf").status, HttpStatus::NotFound);

    // An ordinary call after all the refusals shows that none of them brought the server down.
    EXPECT_EQ(ann.Call("game/tembit/events", {{"events", {"1,4001,Main,,"}}})["status"], "OK");
}

TEST(RequestFraming, ARequestIsWholeOnceItsHeadAndTheBodyThatItAnnouncesHaveCome)
{
    // A small limit keeps the oversized cases short: 65 bytes of body are already too many.
    constexpr std::size_t kLargestBody = 64;
    const std::string post = "POST /user/login HTTP/1.1\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    // A length counts only as a header of its own, not inside a path or another header's name. An
    // announced 9999 is still Partly with 3 bytes received and becomes TooLarge once 65 have come.
    // The chunk size of sixteen f's is the largest 64-bit value, so adding to it must not wrap
    // round to a small number. A size that is no number, "zz", ends the wait as Whole. In the last
    // case "abc" would satisfy the length of 3, but the chunked encoding takes precedence.
    const std::pair<std::string, Gathered> cases[] = {
        {"GET /push/a HTTP/1.1\r\n", Gathered::Partly},
        {"GET /push/a HTTP/1.1\r\n\r\n", Gathered::Whole},
        {"GET /Content-Length:9 HTTP/1.1\r\nX-Content-Length: 9\r\n\r\n", Gathered::Whole},
        {"GET /" + std::string(20'000, 'a'), Gathered::TooLarge},
        {post + "Content-Length: 5\r\n\r\nabcd", Gathered::Partly},
        {post + "Content-Length: 5\r\n\r\nabcde", Gathered::Whole},
        {post + "content-length:5 \r\n\r\nabc", Gathered::Partly},
        {post + "Content-Length: 0\r\n\r\n", Gathered::Whole},
        {post + "Content-Length: 9999\r\n\r\nabc", Gathered::Partly},
        {post + "Content-Length: 9999\r\n\r\n" + std::string(65, 'a'), Gathered::TooLarge},
        {chunked + "5\r\nhello\r\n", Gathered::Partly},
        {chunked + "5\r\nhello\r\n0\r\n", Gathered::Partly},
        {chunked + "5\r\nhello\r\n0\r\n\r\n", Gathered::Whole},
        {chunked + "5;name=value\r\nhello\r\n0\r\nX-Trailer: 1\r\n\r\n", Gathered::Whole},
        {chunked + "ffffffffffffffff\r\nhello", Gathered::Partly},
        {chunked + "zz\r\n", Gathered::Whole},
        {post + "Transfer-Encoding: Chunked\r\nContent-Length: 3\r\n\r\nabc", Gathered::Partly},
    };
    for (const auto& [received, gathered] : cases)
        EXPECT_EQ(Assess(received, kLargestBody), gathered) << received;
}

TEST_F(Wire, BesideACrowdOfSilentAndTricklingConnectionsOthersAreAnsweredAndTheCrowdIsClosed)
{
    // Far more of them than the server has threads. The trickling ones send well within the time that the server
    // waits for one byte, so only a limit on the whole request ends them.
    Crowd crowd(backend.Settings().port, 200, 40);
    // Written by the trickling thread and read by this one while both run, hence atomic.
    std::atomic<bool> gaveUp = false;
    // At 300 beats of 200 ms the crowd keeps on for about a minute at most, so the test ends even
    // if the server never closes a connection.
    std::jthread trickle([&] { gaveUp = !crowd.BeatUntilClosed(300, 200ms); });

    EXPECT_EQ(ann.Call("user/friends")["status"], "OK");
    EXPECT_FALSE(gaveUp) << "answered only once the crowd had stopped by itself";
    // The flag is final only after the join; reading it earlier would miss a crowd that gives up
    // later.
    trickle.join();
    EXPECT_FALSE(gaveUp) << "the server kept some of the crowd's connections open";
}

TEST_F(Wire, TheServerStopsAtOnceBesideACrowdAndClosesItsConnections)
{
    Crowd crowd(backend.Settings().port, 200, 40);

    // Far beyond what the server takes to stop, and far short of the time that the crowd would hold it if each
    // connection had to wait for its own deadline in turn.
    auto stopped = std::async(std::launch::async, [&] { backend.Stop(); });
    // A timeout here only records the failure. The get below still waits for Stop to return, and
    // passes on an exception that it threw.
    EXPECT_EQ(stopped.wait_for(30s), std::future_status::ready);
    stopped.get();
    EXPECT_TRUE(crowd.BeatUntilClosed(100, 10ms));
}

TEST_F(Wire, NoCredentialIsStoredInTheClear)
{
    const Json player = ann.LogIn("Ann");
    ann.Call("user/registerPushId", {{"user", {{"deviceToken", "push-token"}}}});
    // The file is read only once the server has stopped and can write to it no more.
    backend.Stop();

    const std::string stored = Contents(backend.Settings().dataDirectory / "backend.sqlite");
    // The address is expected in plain text. Finding it proves that the right file was read and
    // holds the player; in an empty file the searches below would find nothing and pass for the
    // wrong reason.
    ASSERT_NE(stored.find("ann@example.org"), std::string::npos);
    for (const std::string& secret :
         {player["password"].get<std::string>(), *ann.session, ann.deviceId, {"push-token"}})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace Backend
