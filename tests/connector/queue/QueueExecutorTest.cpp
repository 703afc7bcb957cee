#include "connector/codec/Wire.h"
#include "connector/commerce/CommerceRequests.h"
#include "connector/messages/Utils.h"
#include "connector/settings/RequestSettings.h"
#include "connector/users/AccountRequests.h"
#include "connector/wire/Bytes.h"
#include "connector/wire/Keys.h"
#include "framework/core/Debug.h"
#include "tests/connector/ConnectorTest.h"

#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Testing::Reply;

constexpr char kBalance[] = "commerce/getBalance";

class Queue : public ConnectorTest {
protected:
    /// Runs until the next send, and tells how many whole seconds that took.
    int SecondsUntilNextSend()
    {
        const std::size_t sent = server.Sent().size();
        int frames = 0;
        for (; server.Sent().size() == sent && frames < 2000; ++frames)
            Frame();
        return static_cast<int>(frames * kFrame / 1s);
    }

    ResponseListener Noting(std::string note)
    {
        return {&owner, [this, note](std::type_index, const std::shared_ptr<Response>&) { notes.push_back(note); }};
    }

    Outcome<CommerceWallet> outcome;
    std::vector<std::string> notes;
};

TEST_F(Queue, ARequestTravelsWithItsEnvelopeHeadersAndSignature)
{
    LogIn();
    queue->UserAgent = "agent";
    queue->Locale = "sv_SE";
    Tessaro::AddGlobalTrackVar({"level", 3});
    queue->QueueRequest(RequestSettings());
    Pump();

    ASSERT_EQ(server.Sent().size(), 1U);
    const auto& sent = server.Sent()[0];
    EXPECT_EQ(sent.url, "http://backend.test/game/tembit/settings");
    EXPECT_THAT(sent.headers,
                ElementsAre(testing::Pair("Content-Type", "application/json"), testing::Pair("User-Agent", "agent"),
                            testing::Key("payload-session"), testing::Pair("X-Tessaro-GZIP-Compression", "True")));

    const auto request = sent.As<RequestSettings>();
    EXPECT_EQ(request.userId, kUserId);
    EXPECT_EQ(request.session, kSession);
    EXPECT_EQ(request.applicationId, 1);
    EXPECT_EQ(request.locale, "sv_SE");
    EXPECT_TRUE(request.localTimestamp && request.user);
    EXPECT_THAT(request.tracks, ElementsAre(KeyValue{"level", "3"}));
    EXPECT_EQ(request.ticket.value().toStdString(),
              Codec::Ticket({ViewOf(Keys::SigningPrefix()), "1.0", "settings", kSession,
                             request.timestamp.value().toLongLong()}));
}

TEST_F(Queue, TwoCommonPathsAndOtherApplicationsAreNotRewritten)
{
    for (const char* uri : {"game/common/registerCustomEvent", "game/common/listExternalInvites"})
        EXPECT_EQ(queue->GetURL(uri), queue->ApiUrl() + uri);
    EXPECT_EQ(QueueExecutor("/", "key", nullptr, server, {}).GetURL("game/common/events"), "/game/common/events");
}

TEST_F(Queue, OneRequestIsInFlightAtATimeAndNoneWithoutANetwork)
{
    LogIn();
    queue->QueueRequest(RequestGetBalance());
    queue->QueueRequestFirst(RequestCommerceDetails(), {});
    Desktop().device.reachability = Platform::Reachability::NotReachable;
    Pump();
    EXPECT_EQ(queue->GetRequestsOut(), 2);

    Desktop().device.reachability = Platform::Reachability::CarrierDataNetwork;
    server.HoldAnswers();
    Pump();
    EXPECT_THAT(server.SentUris(), ElementsAre("commerce/readDetails"));
    server.ReleaseAnswers();
    Pump();
    EXPECT_THAT(server.SentUris(), ElementsAre("commerce/readDetails", kBalance));
}

TEST_F(Queue, ParkedRequestsWaitForALoginAndGoWithItsSession)
{
    queue->QueueRequest(RequestGetBalance());
    queue->QueueRequestFirst(RequestCommerceDetails(), {});
    server.On("user/device", Reply::Ok());
    queue->QueueRequest(RequestDeviceLogin());
    Pump();
    EXPECT_THAT(server.SentUris(), ElementsAre("user/device"));

    SendLogin();
    EXPECT_THAT(server.SentUris(), ElementsAre("user/device", "user/login", "commerce/readDetails", kBalance));
    EXPECT_EQ(server.Sent()[1].body.Get<OptionalText>("session"), std::nullopt);
    EXPECT_EQ(server.Sent()[3].body.Get<OptionalText>("session"), kSession);
}

TEST_F(Queue, NetworkFailuresBackOffAndEachRetryIsSignedAndEncryptedAfresh)
{
    LogIn();
    server.On(kBalance, Reply::NetworkError());
    queue->QueueRequest(RequestGetBalance(), outcome.Receiver());
    queue->QueueRequest(RequestCommerceDetails());
    SecondsUntilNextSend();
    for (const int wait : {5, 10, 20, 40, 80, 120, 120})
        EXPECT_EQ(SecondsUntilNextSend(), wait);

    EXPECT_THAT(server.SentUris(), Each(kBalance));
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_NE(server.Sent()[0].headers, server.Sent()[1].headers);
    EXPECT_NE(server.Sent()[0].body.Get<QString>("ticket"), server.Sent()[1].body.Get<QString>("ticket"));
}

TEST_F(Queue, OnlyAnAnswerOfTheServerItselfResetsTheBackOff)
{
    LogIn();
    for (const Reply& reply : {Reply::NetworkError(), Reply::Raw(404), Reply::NetworkError(), Reply::ServerError("no"),
                               Reply::NetworkError()})
        server.Once(kBalance, reply);
    for (int count = 0; count < 3; ++count)
        queue->QueueRequest(RequestGetBalance());
    for (const int wait : {0, 5, 0, 10, 0, 5})
        EXPECT_EQ(SecondsUntilNextSend(), wait);
}

TEST_F(Queue, ALimitedRequestGivesUpAfterItsRetries)
{
    LogIn();
    server.On(kBalance, Reply::NetworkError());
    queue->QueueRequest(RequestGetBalance(), outcome.Receiver(), true, 2);
    Pump(60s);

    EXPECT_EQ(server.Sent().size(), 3U);
    EXPECT_EQ(outcome.Reason(), ConnectorErrorReason::ConnectionLost);
    EXPECT_EQ(outcome.error->Message,
              "max (2) retries reached for http://backend.test/commerce/getBalance, aborting!!");
}

TEST_F(Queue, FailuresReachTheReceiverButNoListener)
{
    LogIn();
    queue->ListenToRequests<RequestGetBalance>(Noting("listener"));
    server.Once(kBalance, {.status = 500, .body = R"({"message":"wrong password"})"});
    queue->QueueRequest(RequestGetBalance(), outcome.Receiver());
    Pump();
    ASSERT_TRUE(Utils::IsServerError(outcome.error, ServerError::WRONG_PASSWORD));
    EXPECT_FALSE(Utils::IsServerError(outcome.error, "WRONG PASSWORD"));
    EXPECT_EQ(outcome.error->Message, "Server returned an error \"wrong password\" with description \"\"");

    server.Once(kBalance, Reply::Raw(302));
    queue->QueueRequest(RequestGetBalance(), outcome.Receiver());
    Pump();
    EXPECT_EQ(outcome.Reason(), ConnectorErrorReason::InvalidHTTPStatusCode);
    EXPECT_EQ(outcome.error->Message, "invalid status code (302)");
    EXPECT_TRUE(notes.empty());
}

TEST_F(Queue, AnUnreadableAnswerIsAnErrorAndTheQueueGoesOn)
{
    LogIn();
    const std::string wronglyKeyed = Codec::EncodeBody("{}", std::string(32, 'k'), std::string(16, 'v'));
    for (const Reply& reply : {Reply::Raw(200), Reply::Raw(200, "<html>"), Reply::Raw(200, wronglyKeyed),
                               Reply::Raw(500, "<html>"), Reply{.status = 500, .body = "[]"}, Reply::Ok("null"),
                               Reply::Ok("{\"amount\":"), Reply::Ok(R"({"amount":"many"})")}) {
        Outcome<CommerceWallet> unreadable;
        server.Once(kBalance, reply);
        queue->QueueRequest(RequestGetBalance(), unreadable.Receiver());
        Pump();
        EXPECT_EQ(unreadable.calls, 1);
        EXPECT_EQ(unreadable.Reason(), ConnectorErrorReason::DeserializationError) << reply.body;
    }

    server.Once(kBalance, Reply::Ok(R"({"amount":12})"));
    queue->QueueRequest(RequestGetBalance(), outcome.Receiver());
    Pump();
    ASSERT_TRUE(outcome.answer && !outcome.error);
    EXPECT_EQ(outcome.answer->amount, 12);
}

TEST_F(Queue, ListenersRunInOrderAfterTheReceiverWhateverThrows)
{
    LogIn();
    server.Otherwise(Reply::Ok());
    queue->ListenToRequests<RequestGetBalance>(Noting("first"));
    queue->ListenToRequests<RequestGetBalance>(
        {&owner, [](std::type_index, const std::shared_ptr<Response>&) { throw 1; }});
    queue->ListenToRequests<RequestCommerceDetails, RequestGetBalance>(Noting("both"));
    queue->QueueRequest(RequestGetBalance(), {&owner, [this](const std::shared_ptr<CommerceWallet>&, const ErrorPtr&) {
                                                  notes.emplace_back("receiver");
                                                  throw std::runtime_error("broken");
                                              }});
    queue->QueueRequest(RequestCommerceDetails(), Outcome<CommerceDetails>().Receiver()); // Its owner is gone at once.
    Pump();
    EXPECT_THAT(notes, ElementsAre("receiver", "first", "both", "both"));
}

TEST_F(Queue, AForcedUpgradeStopsTheQueue)
{
    LogIn();
    server.On(kBalance, Reply::ServerError(ServerError::FORCE_UPGRADE));
    queue->ForceUpgradeReceivedEvent.Subscribe({&owner, [this] { notes.emplace_back("upgrade"); }});
    queue->QueueRequest(RequestGetBalance(), outcome.Receiver());
    queue->QueueRequest(RequestCommerceDetails());
    Pump();
    EXPECT_TRUE(Utils::IsServerError(outcome.error, ServerError::FORCE_UPGRADE));
    EXPECT_THAT(notes, ElementsAre("upgrade"));
    EXPECT_THAT(server.SentUris(), ElementsAre(kBalance));
}

TEST_F(Queue, TheActivityIsReportedOnlyAfterALogin)
{
    queue->UpdateApplicationActivity(ApplicationActivityStatus{1}, true);
    LogIn();
    queue->UpdateApplicationActivity(ApplicationActivityStatus{2}, true);
    Pump();
    ASSERT_THAT(server.SentUris(), ElementsAre("user/updateOnlinePresence"));
    EXPECT_THAT(server.Sent()[0].body.ToText(), HasSubstr(R"("applicationActivityStatus":{"activityId":2})"));
}

TEST_F(Queue, TheLogShowsNoCredential)
{
    LogIn();
    Framewell::Debug::ReadParametersWith([](const QString&) { return "on"; });
    RequestUpdateUser request;
    request.user = std::make_shared<SessionUser>();
    request.user->username = "Åsa";
    request.user->password = "secret-hash";
    request.user->facebookAccessToken = "secret-token";
    request.user->deviceId = "secret-device";
    request.user->session = kSession;
    server.On("user/updateUser", Reply::Ok(*request.user));
    queue->QueueRequest(request);
    Pump();

    std::vector<std::string> log;
    std::ranges::transform(logLines, std::back_inserter(log), &QString::toStdString);
    EXPECT_THAT(log, Contains(AllOf(HasSubstr("Request(http://backend.test/user/updateUser):{"), HasSubstr("Åsa"))));
    EXPECT_THAT(log, Contains(AllOf(HasSubstr("Received Response("), HasSubstr("Åsa"))));
    EXPECT_THAT(log, Each(Not(HasSubstr("secret"))));
    EXPECT_THAT(log, Each(Not(HasSubstr(server.Sent()[0].body.Get<std::string>("ticket")))));
}

} // namespace

} // namespace TessaroConnector
