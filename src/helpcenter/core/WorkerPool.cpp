#include "helpcenter/core/WorkerPool.h"

#include "helpcenter/content/QorWebClient.h"

#include <QThreadPool>

namespace QorCenterTool::WorkerPool {
namespace {

/// Never destroyed, because destroying a pool waits for its threads.
QThreadPool& Pool()
{
    static auto* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(4);
        threads->setExpiryTimeout(5000);
        return threads;
    }();
    return *pool;
}

} // namespace

void Start(std::function<void()> work)
{
    Pool().start(std::move(work));
}

void AbortDownloads()
{
    QorWebClient::AbortAll();
}

bool IsBusy()
{
    return Pool().activeThreadCount() > 0;
}

} // namespace QorCenterTool::WorkerPool
