#include "tests/backend/BackendTest.h"

#include "backend/core/Secrets.h"

namespace Backend {
namespace {

using Wire = BackendTest;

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
