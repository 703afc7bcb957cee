#include "tests/helpcenter/FakeHelpDesk.h"

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

namespace Testing {
namespace {

constexpr auto kRoot = "/api/v2/help_center/en-us/";

void Serve(FakeHelpDesk& desk, QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [&desk, socket] {
        if (!socket->canReadLine() || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        const QList<QByteArray> requestLine = socket->readLine().split(' ');
        const FakeHelpDesk::Reply answer = desk.Take(QString::fromUtf8(requestLine.value(1)));
        if (answer.isSilent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\nContent-Type: application/json\r\n"
                      + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n"
                      + answer.body);
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace

FakeHelpDesk::FakeHelpDesk()
{
    QSemaphore listening;
    auto* server = new QTcpServer;
    server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::started, server, [this, server, &listening] {
        server->listen(QHostAddress::LocalHost);
        m_port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                Serve(*this, socket);
        });
        listening.release();
    });
    QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
    m_thread.start();
    listening.acquire();
}

FakeHelpDesk::~FakeHelpDesk()
{
    m_thread.quit();
    m_thread.wait();
}

void FakeHelpDesk::Answer(const QString& path, int status, const QByteArray& body)
{
    const std::scoped_lock lock(m_lock);
    m_answers[path] = {status, body, false};
}

void FakeHelpDesk::StaySilent(const QString& path)
{
    const std::scoped_lock lock(m_lock);
    m_answers[path] = {200, {}, true};
}

int FakeHelpDesk::Requests(const QString& path) const
{
    const std::scoped_lock lock(m_lock);
    return m_requests.value(path);
}

FakeHelpDesk::Reply FakeHelpDesk::Take(const QString& requestPath)
{
    const std::scoped_lock lock(m_lock);
    if (!requestPath.startsWith(kRoot))
        return {404, {}, false};
    const QString path = requestPath.mid(QString(kRoot).size());
    ++m_requests[path];
    return m_answers.value(path, {404, {}, false});
}

} // namespace Testing
