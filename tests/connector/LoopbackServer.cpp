/*
 * Runs a small HTTP server on the event loop of the test's own thread: it gathers what clients
 * send, and once a request is complete writes the prepared answer and closes the connection. Since
 * nothing moves unless that loop runs, tests wait with Await, which turns it until the response is
 * done.
 */
#include "tests/connector/LoopbackServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>

#include <thread>

namespace TessaroConnector {
namespace {

using namespace std::chrono_literals;

// The request is complete when the blank line after the head and the announced body have come.
// With the head's end found at 50 and a length of 4, that takes 50 + 4 + 4 = 58 bytes. Without a
// length header the capture is empty and converts to 0, so the head alone is enough.
bool IsComplete(const QByteArray& request)
{
    static const QRegularExpression contentLength("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    const qsizetype headerEnd = request.indexOf("\r\n\r\n");
    const int bodySize = contentLength.match(QString::fromLatin1(request)).captured(1).toInt();
    return headerEnd >= 0 && request.size() >= headerEnd + 4 + bodySize;
}

} // namespace

LoopbackServer::LoopbackServer(std::optional<QByteArray> answer)
{
    // No port is given, so the system picks a free one, which Url reads back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this, answer] {
        QTcpSocket* socket = nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, answer] {
            // A request may arrive in several pieces, so completeness is judged on all that was
            // gathered and not on the latest piece.
            received += socket->readAll();
            if (answer && IsComplete(received)) {
                socket->write(*answer);
                // Qt closes the connection only after the pending bytes are written, so the answer
                // is not cut off.
                socket->disconnectFromHost();
            }
        });
    });
}

QByteArray LoopbackServer::Answer(int status, const QByteArray& body, const QByteArray& headerLines)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headerLines
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QString LoopbackServer::Url() const
{
    return "http://127.0.0.1:" + QString::number(serverPort()) + "/path";
}

bool Await(const HttpResponse& response)
{
    for (const QDeadlineTimer deadline(20s); !response.Done() && !deadline.hasExpired();) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    return response.Done();
}

} // namespace TessaroConnector
