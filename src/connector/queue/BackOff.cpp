#include "connector/queue/BackOff.h"

#include <algorithm>

namespace TessaroConnector {

std::chrono::seconds BackOff::Begin()
{
    const auto wait = std::min(kFirstWait * (1 << m_queueWaitMultiplier), kLongestWait);
    if (wait < kLongestWait)
        ++m_queueWaitMultiplier;
    m_queueWait = wait;
    return wait;
}

void BackOff::Reset()
{
    m_queueWaitMultiplier = 0;
}

} // namespace TessaroConnector
