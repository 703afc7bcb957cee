/*
 * Runs the HTTP executor against real sockets on the loopback interface and checks what it sends
 * and what it reports. Any status the server sends counts as an answer, while a transfer that is
 * refused, cut short, stalled or not trusted is an error with a message. A request only starts the
 * transfer; Await then runs the event loop until it is done.
 */
#include "connector/http/WebRequestHttpExecutor.h"
#include "tests/connector/LoopbackServer.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(WebRequestHttpExecutor, PostsTheBodyWithTheHeadersInOrder)
{
    // The size of 3 is given because the body holds a zero byte, at which a plain string would
    // end.
    LoopbackServer server(LoopbackServer::Answer(200, QByteArray("a\0b", 3), "ETag: tag\r\n"));
    WebRequestHttpExecutor executor;
    const auto response =
        executor.Request(server.Url(), "body", {{"Content-Type", "x/y"}, {"z-first", "1"}, {"A-Last", "2"}});
    EXPECT_FALSE(response->Done());

    ASSERT_TRUE(Await(*response));
    EXPECT_EQ(response->Body(), QByteArray("a\0b", 3));
    // The header names are chosen so that sorting would show: "A-Last" would move ahead of
    // "z-first".
    EXPECT_THAT(server.received.toStdString(),
                AllOf(StartsWith("POST /path "), HasSubstr("Content-Type: x/y\r\nz-first: 1\r\nA-Last: 2\r\n"),
                      EndsWith("\r\n\r\nbody")));
}

TEST(WebRequestHttpExecutor, ErrorStatusesAndRedirectsAreAnswers)
{
    WebRequestHttpExecutor executor;
    // The redirects carry a Location, and still their own status and body must come back, so they
    // are not followed.
    for (const int status : {302, 307, 400, 404, 500, 503}) {
        LoopbackServer server(LoopbackServer::Answer(status, "why", "Location: /elsewhere\r\n"));
        const auto response = executor.Request(server.Url(), "body", {{"Content-Type", "x/y"}});
        ASSERT_TRUE(Await(*response));
        EXPECT_FALSE(response->Error()) << status;
        EXPECT_EQ(response->Status(), status);
        EXPECT_EQ(response->Body(), "why");
    }
}

TEST(WebRequestHttpExecutor, ARefusedBrokenOrStalledTransferIsANetworkError)
{
    // The answer announces 14 bytes, but the last 4 are cut off, so the connection closes after
    // 10.
    LoopbackServer broken(LoopbackServer::Answer(200, "the whole body").chopped(4));
    LoopbackServer stalled(std::nullopt);
    // The temporary server is gone at the end of this statement, so its port no longer listens
    // when the request is made.
    const QString refused = LoopbackServer(std::nullopt).Url();

    // The short timeout ends the stalled transfer long before the 20 seconds that Await allows.
    WebRequestHttpExecutor executor(200ms);
    for (const QString& url : {refused, broken.Url(), stalled.Url()}) {
        const auto response = executor.Request(url, "body", {{"Content-Type", "x/y"}});
        ASSERT_TRUE(Await(*response));
        EXPECT_TRUE(response->Error());
        EXPECT_FALSE(response->ErrorMessage().isEmpty());
    }
}

TEST(WebRequestHttpExecutor, AServerWithAnUntrustedCertificateIsRefused)
{
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout - "
                         "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    WebRequestHttpExecutor executor;
    const auto response =
        executor.Request(QString("https://127.0.0.1:%1/").arg(server.serverPort()), "body", {{"Content-Type", "x/y"}});
    ASSERT_TRUE(Await(*response));
    // Checks the reason and not just the failure, since a handshake that broke for another cause
    // would be an error too.
    EXPECT_THAT(response->ErrorMessage().toStdString(), HasSubstr("self-signed"));
}

} // namespace

} // namespace TessaroConnector
