/*
 * Serves canned HTTP replies from a thread of its own, over plain TCP or TLS. The test's thread
 * fills the table of answers and reads the request counts, while the server's thread looks answers
 * up through Take; one mutex guards both maps. The constructor returns only once the port is
 * known, and the destructor waits for the thread to end before the maps go away.
 */
#include "tests/helpcenter/FakeHelpDesk.h"

#include <QSemaphore>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace Testing {
namespace {

constexpr auto kRoot = "/api/v2/help_center/en-us/";

// Answers one request per connection and then closes it. Everything is tied to the socket as
// context, so it runs on the server's thread.
void Serve(FakeHelpDesk& desk, QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [&desk, socket] {
        // readyRead can fire again as the remaining headers arrive. Nothing happens until the
        // first line is complete, and the property prevents a second answer.
        if (!socket->canReadLine() || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        const QList<QByteArray> requestLine = socket->readLine().split(' ');
        // In "GET /path HTTP/1.1" the path is the second word. A line without one gives an empty
        // path, which Take answers with 404.
        const FakeHelpDesk::Reply answer = desk.Take(QString::fromUtf8(requestLine.value(1)));
        // The connection stays open without a byte sent, so the client is left waiting. The
        // request has been counted by now.
        if (answer.isSilent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\nContent-Type: application/json\r\n"
                      + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n"
                      + answer.body);
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

QByteArray Pem(const std::function<int(BIO*)>& write)
{
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer refers to the BIO's own buffer, so the bytes are copied before the BIO is
    // freed.
    QByteArray pem(data, static_cast<qsizetype>(size));
    BIO_free(bio);
    return pem;
}

/// A certificate for 127.0.0.1 that nobody vouches for, made afresh for each server.
QSslConfiguration SelfSigned()
{
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid for 3600 seconds from now.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as in any self-signed certificate. Signing comes last
    // because the signature covers all the fields set above.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(
        QSslCertificate(Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); })));
    configuration.setPrivateKey(QSslKey(
        Pem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); }),
        QSsl::Rsa));
    X509_free(certificate);
    EVP_PKEY_free(key);
    return configuration;
}

} // namespace

FakeHelpDesk::FakeHelpDesk(Transport transport)
    : m_transport(transport)
{
    QSemaphore listening;
    QTcpServer* server = nullptr;
    if (transport == Transport::SelfSignedTls) {
        auto* secure = new QSslServer;
        secure->setSslConfiguration(SelfSigned());
        server = secure;
    } else {
        server = new QTcpServer;
    }
    // From here on the server's handlers run on m_thread. A QObject can only be moved while it has
    // no parent, so it is created without one.
    server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::started, server, [this, server, &listening] {
        // No port is given, so the system picks a free one, which can be read only after listening
        // has begun.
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
    // Blocks until m_port is written. It also keeps the semaphore, a local that the other thread
    // uses by reference, alive long enough.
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

// Strips the root and counts the request even if no answer is registered, in which case it gets
// 404. A path outside the root gets 404 uncounted. A query string is part of the key, as nothing
// removes it.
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
