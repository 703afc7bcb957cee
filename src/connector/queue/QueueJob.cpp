#include "connector/queue/QueueJob.h"

#include <utility>

namespace TessaroConnector {

QueueJob::QueueJob(StartMethod start)
    : m_start(std::move(start))
{
}

void QueueJob::InvokeStartMethod()
{
    if (!std::exchange(m_invokedStart, true))
        m_started = m_start();
}

void QueueJob::InvokeEndMethod()
{
    if (m_started && !std::exchange(m_invokedEnd, true))
        m_started->EndMethod();
}

bool QueueJob::Done() const
{
    return m_started && m_started->DoneMethod();
}

} // namespace TessaroConnector
