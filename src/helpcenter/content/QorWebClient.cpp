#include "helpcenter/content/QorWebClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <mutex>
#include <set>

namespace QorCenterTool {
namespace {

/// How the wait for a download ended.
enum Ending { Finished, Abandoned, TimedOut };

/// The downloads being waited for, by the loop that waits, so that the end of the app can stop the wait. Never
/// destroyed: a pool thread may still be finishing while the program ends.
struct InFlight {
    std::mutex lock;
    std::set<QEventLoop*> waits;
};

InFlight& Running()
{
    static auto* running = new InFlight;
    return *running;
}

class Registration {
public:
    explicit Registration(QEventLoop* wait)
        : m_wait(wait)
    {
        const std::scoped_lock lock(Running().lock);
        Running().waits.insert(wait);
    }
    ~Registration()
    {
        const std::scoped_lock lock(Running().lock);
        Running().waits.erase(m_wait);
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    QEventLoop* m_wait;
};

} // namespace

QString QorWebClient::DownloadString(const QString& address)
{
    // Each download has a manager of its own, living on this thread; the certificate is checked as usual.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(static_cast<int>(TimeOutSeconds * 1000));
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    int ending = Finished;
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&loop] { loop.exit(Finished); });
        // The transfer time-out restarts with every byte; this one bounds the whole request.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(TimedOut); });
        deadline.start(static_cast<int>(TimeOutSeconds * 1000));
        const Registration registration(&loop);
        ending = loop.exec();
    }
    // A download that is given up is deleted, never aborted: its error may already be on its way from the network's
    // thread, and an abort would end it a second time.
    if (ending != Finished && !reply->isFinished()) {
        reply.reset();
        throw WebClientError(
            QString("%1 failed: %2").arg(address, ending == TimedOut ? "timed out" : "abandoned").toStdString());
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
    for (QEventLoop* wait : Running().waits)
        QMetaObject::invokeMethod(
            wait, [wait] { wait->exit(Abandoned); }, Qt::QueuedConnection);
}

} // namespace QorCenterTool
