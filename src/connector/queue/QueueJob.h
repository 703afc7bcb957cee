#pragma once

#include <functional>
#include <optional>

namespace TessaroConnector {

/// One unit of the job queue: it is started, polled until it is done, and ended.
class QueueJob {
public:
    struct QueueJobStartMethodReturn {
        std::function<bool()> DoneMethod;
        std::function<void()> EndMethod;
    };
    using StartMethod = std::function<QueueJobStartMethodReturn()>;

    explicit QueueJob(StartMethod start);

    /// Each of the two runs its step at the first call only.
    void InvokeStartMethod();
    void InvokeEndMethod();

    /// False until the start step has returned.
    [[nodiscard]] bool Done() const;
    [[nodiscard]] bool InvokedStartMethod() const { return m_invokedStart; }
    [[nodiscard]] bool InvokedEndMethod() const { return m_invokedEnd; }

private:
    StartMethod m_start;
    std::optional<QueueJobStartMethodReturn> m_started;
    bool m_invokedStart = false;
    bool m_invokedEnd = false;
};

} // namespace TessaroConnector
