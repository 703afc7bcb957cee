#pragma once

#include "connector/push/ObservableHandler.h"
#include "connector/queue/QueueExecutor.h"

namespace TessaroConnector {

/// Answers each notification with a request, and hands the answer to its owner. The queue must outlive it.
template <QueueableRequest RequestClass, class Answer = typename RequestClass::Answer>
class RequestObservableHandler : public ObservableHandler {
public:
    using RequestGenerator = std::function<RequestClass(const ObservablePath&)>;

    /// The answer is null when the request failed.
    using ResponseReceiver = Engine::Callback<ObservablePath, std::shared_ptr<Answer>>;

    RequestObservableHandler(QueueExecutor& queue, ClientPushHandler& pushHandler, std::optional<ObservablePath> prefix,
                             RequestGenerator generator, ResponseReceiver receiver,
                             std::optional<Interval> minimumNotifyInterval = std::nullopt)
        : ObservableHandler(pushHandler, std::move(prefix), minimumNotifyInterval)
        , m_queue(queue)
        , m_generator(std::move(generator))
        , m_receiver(std::move(receiver))
    {
        NotfiyListeners.Subscribe({this, [this](const ObservablePath& path) { SendRequest(path); }});
    }

protected:
    [[nodiscard]] virtual RequestClass GenerateRequest(const RequestGenerator& generator, const ObservablePath& path)
    {
        return generator(path);
    }

    virtual void ReceiveResponse(const ResponseReceiver& receiver, const ObservablePath& path,
                                 const std::shared_ptr<Answer>& response)
    {
        receiver(path, response);
    }

private:
    static constexpr int kRetryLimit = 1;

    void SendRequest(const ObservablePath& path)
    {
        if (!m_generator)
            return;
        const auto onAnswer = [this, path](const std::shared_ptr<Answer>& response, const ErrorPtr& /*error*/) {
            if (m_receiver)
                ReceiveResponse(m_receiver, path, response);
        };
        m_queue.QueueRequest(GenerateRequest(m_generator, path), {this, onAnswer}, /*limitedRetries=*/true,
                             kRetryLimit);
    }

    QueueExecutor& m_queue;
    RequestGenerator m_generator;
    ResponseReceiver m_receiver;
};

} // namespace TessaroConnector
