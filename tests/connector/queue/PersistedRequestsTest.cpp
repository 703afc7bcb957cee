#include "connector/queue/PersistedRequests.h"
#include "connector/settings/EventRequests.h"
#include "connector/users/AccountRequests.h"
#include "connector/wire/Encryption.h"
#include "tests/connector/ConnectorTest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace TessaroConnector {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Reply;

constexpr char kUri[] = "game/common/registerCustomEvent";

class Persisted : public ConnectorTest {
protected:
    Persisted() { server.On(kUri, Reply::Ok()); }

    static RequestRegisterCustomEvent Event(const QString& name)
    {
        RequestRegisterCustomEvent request;
        request.eventName = name;
        return request;
    }

    /// The events sent since the last call.
    QStringList Arrived()
    {
        QStringList names;
        for (const auto& sent : server.SentTo(kUri))
            names.append(sent.body.Get<QString>("eventName"));
        server.ForgetSent();
        return names;
    }

    QStringList ArrivedAfterRestart()
    {
        server.ForgetSent();
        Restart();
        SendLogin();
        return Arrived();
    }
};

// A round that overtook the one before it would be refused, and lost.
TEST_F(Persisted, RequestsOfTheLastRunGoOutOnceInOrderAheadOfTheParkedOnesAndUnheard)
{
    queue->QueueRequest(Event("first"));
    queue->QueueRequest(Event("second"));
    Restart();

    int heard = 0;
    queue->ListenToRequests<RequestRegisterCustomEvent>(
        {&owner, [&heard](std::type_index, const std::shared_ptr<Response>&) { ++heard; }});
    queue->QueueRequest(Event("parked"));
    SendLogin();
    EXPECT_THAT(Arrived(), ElementsAre("first", "second", "parked"));
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(ArrivedAfterRestart(), IsEmpty());
}

TEST_F(Persisted, ALoginDoesNotQueueAgainWhatWaitsOrIsBeingRetried)
{
    LogIn();
    server.Once(kUri, Reply::NetworkError());
    queue->QueueRequest(Event("retried"));
    queue->QueueRequest(Event("waiting"));
    Pump(1s);
    queue->QueuePersistedRequests();
    Pump(20s);
    EXPECT_THAT(Arrived(), ElementsAre("retried", "retried", "waiting"));
}

TEST_F(Persisted, ARequestGoesOutOnlyUnderTheLoginOfThePlayerWhoMadeIt)
{
    LogIn();
    queue->QueueRequest(Event("anna's"));
    server.Once(kUri, Reply::NetworkError());
    Pump(1s);
    EXPECT_THAT(Arrived(), ElementsAre("anna's"));
    Restart();

    SessionUser maya;
    maya.userId = kUserId + 1;
    maya.session = "maya's session";
    server.Once("user/login", Reply::Ok(maya));
    SendLogin();
    queue->QueueRequest(Event("maya's"));
    Pump();
    EXPECT_THAT(Arrived(), ElementsAre("maya's"));

    EXPECT_THAT(ArrivedAfterRestart(), ElementsAre("anna's"));
}

TEST_F(Persisted, TheCopyStaysUnlessTheServerHasSettledTheRequest)
{
    const std::pair<Reply, bool> cases[] = {
        {Reply::Ok(), false},
        {Reply::Ok("[]"), false},
        {Reply::ServerError(ServerError::INVALID_RECEIPT), false},
        {Reply::Raw(404), false},
        {Reply::Raw(501), false},
        {Reply::Raw(505), false},
        {Reply::Raw(502), true},
        {Reply::Raw(503), true},
        {Reply::Raw(504), true},
        {Reply::Raw(200, "<html>Welcome to our hotspot</html>"), true},
        {Reply::ServerError(ServerError::FORCE_UPGRADE), true},
        {Reply::NetworkError(), true},
    };
    LogIn();
    for (const auto& [reply, kept] : cases) {
        server.Once(kUri, reply);
        queue->QueueRequest(Event("event"));
        Pump(1s);
        EXPECT_EQ(ArrivedAfterRestart().size(), kept ? 1 : 0) << reply.status.value_or(0) << ' ' << reply.body;
    }
}

TEST_F(Persisted, WithoutAnAnswerOfTheServerARequestIsSentAgainBeforeTheNextOne)
{
    LogIn();
    for (const Reply& noAnswer : {Reply::Raw(200, "<html>Welcome to our hotspot</html>"), Reply::Raw(503)}) {
        server.Once(kUri, noAnswer);
        server.Once(kUri, noAnswer);
        queue->QueueRequest(Event("first round"));
        queue->QueueRequest(Event("second round"));
        Pump(20s);
        EXPECT_THAT(Arrived(), ElementsAre("first round", "first round", "first round", "second round"))
            << noAnswer.body;
        EXPECT_THAT(ArrivedAfterRestart(), IsEmpty());
    }
}

TEST_F(Persisted, GivingUpRemovesTheCopy)
{
    LogIn();
    server.Once(kUri, Reply::NetworkError());
    queue->QueueRequest(Event("event"), {}, true, 0);
    Pump();
    EXPECT_THAT(ArrivedAfterRestart(), IsEmpty());
}

TEST_F(Persisted, TheStoredTextFollowsTheRequestsAsTheyChange)
{
    const auto request = std::make_shared<RawRequest>(APIAttribute{"a/b", "d", true}, typeid(int), JsonObject());
    const PersistedRequests list{{request, request}};
    EXPECT_EQ(list.StoredText(), ToJson(list));
    request->CountRetry();
    EXPECT_EQ(list.StoredText(), ToJson(list));
    request->Set("userId", 4);
    EXPECT_EQ(request->StoredText(),
              R"({"URI":"a/b","Persisted":true,"Description":"d","RequiresLogin":true,"LimitedRetries":false,)"
              R"("RetryLimit":0,"Retries":1,"Json":"{\"userId\":4}"})");
}

// A round that waited in a damaged file may still be recovered from it, so the file is kept aside and never replaced.
TEST_F(Persisted, TheBytesOfADamagedFileOutlastAStartAndANewRequest)
{
    queue->QueueRequest(Event("waiting"));
    const QString path = store->GetPath(QueueExecutor::PersistedRequestKey);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();

    for (const QByteArray& damaged :
         {stored.left(stored.size() / 2), Encryption::SecuredRandom(stored.size()), QByteArray()}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        Restart();
        SendLogin();
        queue->QueueRequest(Event("next"));
        Pump();
        EXPECT_THAT(Arrived(), ElementsAre("next"));

        const QStringList copies = DamagedCopies(QueueExecutor::PersistedRequestKey);
        ASSERT_FALSE(copies.isEmpty());
        QFile copy(copies.constLast());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), damaged);
        EXPECT_THAT(ArrivedAfterRestart(), IsEmpty());
    }
}

// The test of a crash runs itself again, in another process, as the victim, which prints each step it takes.

constexpr char kVictimStore[] = "VORLEX_VICTIM_STORE";
constexpr char kVictimName[] = "VORLEX_VICTIM_NAME";

void Report(const char* step, const QString& name)
{
    std::printf("%s %s\n", step, qPrintable(name));
    std::fflush(stdout);
}

class Crash : public Persisted {
protected:
    void QueueAndSendUntilKilled();
};

void Crash::QueueAndSendUntilKilled()
{
    storePath = qEnvironmentVariable(kVictimStore);
    Restart();
    server.On(kUri, [](const Testing::SentRequest& sent) {
        if (QRandomGenerator::global()->bounded(4) == 0)
            return Reply::Raw(503);
        Report("arrived", sent.body.Get<QString>("eventName"));
        return Reply::Ok();
    });
    queue->QueueRequest(RequestLogin());

    // A send takes two frames, so a backlog builds up. The bound ends a victim that has lost its killer.
    for (int count = 0; count < 2000; ++count) {
        const QString name = qEnvironmentVariable(kVictimName) + QString::number(count);
        queue->QueueRequest(Event(name));
        Report("queued", name);
        Frame();
    }
}

/// Starts a victim, kills it a moment after it has begun to queue, and returns what it reported.
QByteArray KillVictim(const QString& storePath, const QString& name, std::chrono::microseconds lifetime)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kVictimStore, storePath);
    environment.insert(kVictimName, name);
    environment.insert("TMPDIR", QFileInfo(storePath).path()); // It gets no chance to tidy up.

    QProcess victim;
    victim.setProcessEnvironment(environment);
    victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Crash.*"});
    QByteArray report;
    while (!report.contains("queued ") && victim.waitForReadyRead())
        report += victim.readAll();

    std::this_thread::sleep_for(lifetime);
    victim.kill();
    victim.waitForFinished();
    return report + victim.readAll();
}

TEST_F(Crash, EveryRequestThatWasQueuedArrivesThoughTheProcessIsKilledAtRandom)
{
    if (qEnvironmentVariableIsSet(kVictimStore))
        return QueueAndSendUntilKilled();

    constexpr std::size_t kKills = 15;
    std::set<QString> queued;
    std::set<QString> arrived;
    for (std::size_t run = 0; run < kKills; ++run) {
        const std::chrono::microseconds lifetime(QRandomGenerator::global()->bounded(30000));
        for (const QString& line : QString(KillVictim(storePath, QString("run%1-").arg(run), lifetime)).split('\n')) {
            if (line.startsWith("queued "))
                queued.insert(line.section(' ', 1));
            else if (line.startsWith("arrived "))
                arrived.insert(line.section(' ', 1));
        }
    }
    ASSERT_GE(queued.size(), kKills);

    Restart();
    SendLogin();
    while (queue->GetRequestsOut() > 0)
        Pump();
    for (const QString& name : Arrived())
        arrived.insert(name);
    EXPECT_THAT(arrived, testing::IsSupersetOf(queued));
}

} // namespace

} // namespace TessaroConnector
