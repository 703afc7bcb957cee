#include "helpcenter/content/QorWebClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <mutex>
#include <set>

namespace QorCenterTool {
namespace {

/// The replies in flight, so that the end of the app can abort them. Never destroyed: a pool thread may still be
/// finishing while the program ends.
struct InFlight {
    std::mutex lock;
    std::set<QNetworkReply*> replies;
};

InFlight& Running()
{
    static auto* running = new InFlight;
    return *running;
}

class Registration {
public:
    explicit Registration(QNetworkReply* reply)
        : m_reply(reply)
    {
        const std::scoped_lock lock(Running().lock);
        Running().replies.insert(reply);
    }
    ~Registration()
    {
        const std::scoped_lock lock(Running().lock);
        Running().replies.erase(m_reply);
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    QNetworkReply* m_reply;
};

} // namespace

QString QorWebClient::DownloadString(const QString& address)
{
    // Each download has a manager of its own, living on this thread; the certificate is checked as usual.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(static_cast<int>(TimeOutSeconds * 1000));
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    {
        const Registration registration(reply.get());
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The transfer time-out restarts with every byte; this one bounds the whole request.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
        deadline.start(static_cast<int>(TimeOutSeconds * 1000));
        if (!reply->isFinished())
            loop.exec();
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError)
        throw WebClientError(QString("%1 failed: %2").arg(address, reply->errorString()).toStdString());
    if (status < 200 || status > 299)
        throw WebClientError(QString("%1 answered %2").arg(address).arg(status).toStdString());
    return QString::fromUtf8(reply->readAll());
}

void QorWebClient::AbortAll()
{
    const std::scoped_lock lock(Running().lock);
    for (QNetworkReply* reply : Running().replies)
        QMetaObject::invokeMethod(
            reply,
            [reply] {
                if (reply->isRunning())
                    reply->abort();
            },
            Qt::QueuedConnection);
}

} // namespace QorCenterTool
