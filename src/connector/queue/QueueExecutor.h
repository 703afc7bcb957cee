#pragma once

#include "connector/http/HttpExecutor.h"
#include "connector/messages/Receivers.h"
#include "connector/messages/Request.h"
#include "connector/queue/BackOff.h"
#include "connector/queue/QueueJob.h"
#include "connector/wire/Tessaro.h"
#include "platform/engine/Event.h"

#include <QObject>

#include <deque>
#include <map>

namespace TessaroConnector {

class IPersistence;
struct PersistedRequests;

/// The only way to the backend. Sends one request at a time, in order; waits out network failures; parks what needs a
/// session until a login is answered; and keeps persisted requests in the store until the server has seen them.
class QueueExecutor : public QObject {
public:
    static constexpr char PersistedRequestKey[] = "persisted_requests";
    static constexpr int kDefaultRetryLimit = 3;

    /// The store may be null; it and the executor must outlive the queue.
    QueueExecutor(QString apiUrl, int applicationId, IPersistence* persistence, HttpExecutor& httpExecutor,
                  QByteArray sharedKey);
    QueueExecutor(QString apiUrl, QString applicationKey, IPersistence* persistence, HttpExecutor& httpExecutor,
                  QByteArray sharedKey);

    // Stamped into a request when it is queued.
    OptionalText Platform;
    OptionalText OSVersion;
    OptionalText DeviceModel;
    OptionalText Version;
    OptionalText Locale;

    // Stamped into a request each time that it is sent.
    QString UserAgent;
    qint64 UserId = 0;
    OptionalText Session;

    /// Set when the server demands an upgrade; nothing is sent any more.
    bool Stop = false;
    /// A login has been answered. Logging out does not clear it.
    bool LoggedIn = false;

    Engine::Event<> ForceUpgradeReceivedEvent;
    /// The requests that an earlier run stored for the server could not be read, and are lost: a round's result
    /// among them, maybe. Raised once, as it is found.
    Engine::Event<> StoredRequestsLostEvent;
    /// Whether that was found and not yet said; the question clears it.
    [[nodiscard]] bool TakeLostStoredRequests() { return std::exchange(m_hasLostStoredRequests, false); }

    template <QueueableRequest R>
    void QueueRequest(R request, RequestReceiver<typename R::Answer> receiver, bool addFirstInQueue,
                      bool limitedRetries, int retryLimit)
    {
        Accept(request, HandlerFor<typename R::Answer>(std::move(receiver)), addFirstInQueue, limitedRetries,
               retryLimit);
    }

    template <QueueableRequest R>
    void QueueRequest(R request, RequestReceiver<typename R::Answer> receiver = {}, bool limitedRetries = false,
                      int retryLimit = kDefaultRetryLimit)
    {
        QueueRequest(std::move(request), std::move(receiver), false, limitedRetries, retryLimit);
    }

    template <QueueableRequest R>
    void QueueRequestFirst(R request, RequestReceiver<typename R::Answer> receiver)
    {
        QueueRequest(std::move(request), std::move(receiver), true, false, kDefaultRetryLimit);
    }

    /// The listener runs after the receiver of every successful answer to these classes, in order of registration.
    template <QueueableRequest... Requests>
    void ListenToRequests(const ResponseListener& listener)
    {
        (AddListener(typeid(Requests), listener), ...);
    }

    /// Queues the stored requests that are not queued already. The answers to those of an earlier run reach no
    /// receiver and no listener.
    void QueuePersistedRequests();

    /// Forgets every request, waiting, parked or in flight, without a word to its receiver. Stored copies stay.
    void DropRequests();

    /// The step of one frame.
    void Update();

    void UpdateApplicationActivity(std::optional<ApplicationActivityStatus> status, bool sendRequestChange);

    [[nodiscard]] bool IsLoggedOut() const;

    /// The jobs that wait to start: neither the one in flight nor the parked requests count.
    [[nodiscard]] int GetRequestsOut() const;

    /// No job waits and none is in flight. Parked requests do not count.
    [[nodiscard]] bool IsIdle() const { return m_jobs.empty() && !m_currentJob; }

    /// A request has been sent, and neither its answer nor its failure has arrived.
    [[nodiscard]] bool IsTransferring() { return m_currentJob && !m_currentJob->Done(); }

    [[nodiscard]] QString GetURL(QString uri) const;
    [[nodiscard]] const QString& ApiUrl() const { return m_apiUrl; }
    [[nodiscard]] int ApplicationID() const { return m_applicationId; }
    [[nodiscard]] const OptionalText& ApplicationKey() const { return m_applicationKey; }
    [[nodiscard]] IPersistence* Persistence() const { return m_persistence; }
    [[nodiscard]] HttpExecutor& Executor() const { return m_executor; }

private:
    using RawRequestPtr = std::shared_ptr<RawRequest>;
    using InternalRequestReceiver = std::function<void(std::string_view body, const ErrorPtr& error)>;

    /// All that the queue needs to know of a request's answer type.
    struct AnswerHandler {
        std::shared_ptr<Response> (*read)(std::string_view body);
        std::function<void(const std::shared_ptr<Response>&, const ErrorPtr&)> receive;
    };

    /// A request with the receiver that stays with it while it is parked, sent and retried.
    struct PendingRequest {
        RawRequestPtr request;
        InternalRequestReceiver receiver;
    };
    using WaitingForLoginRequest = PendingRequest;

    /// One send.
    struct ExecuteResponse {
        SerializedRequest request;
        std::unique_ptr<HttpResponse> response;
    };

    enum class StoredCopy { Remove, Keep };

    template <class T>
    [[nodiscard]] static AnswerHandler HandlerFor(RequestReceiver<T> receiver)
    {
        return {
            [](std::string_view body) -> std::shared_ptr<Response> { return Tessaro::DeserializeResponse<T>(body); },
            [receiver = std::move(receiver)](const std::shared_ptr<Response>& answer, const ErrorPtr& error) {
                if (receiver)
                    receiver(std::static_pointer_cast<T>(answer), error);
            },
        };
    }

    // Queuing.
    void Accept(RequestEnvelope& request, AnswerHandler handler, bool addFirstInQueue, bool limitedRetries,
                int retryLimit);
    void StampClientFields(RequestEnvelope& request) const;
    void AddJob(const PendingRequest& pending, bool addFirstInQueue);
    void AddListener(std::type_index requestClass, const ResponseListener& listener);
    /// After a login: the parked requests that are not persisted, then the stored ones in their order, the parked among
    /// them with their receivers.
    void ReleaseParkedRequests();
    void QueueStoredRequests(const std::deque<WaitingForLoginRequest>& parked);

    // Sending.
    void StartNextJob();
    void EndCurrentJob();
    [[nodiscard]] QueueJob::QueueJobStartMethodReturn StartJob(const PendingRequest& pending);
    [[nodiscard]] ExecuteResponse Execute(RawRequest& request);

    // Answers.
    void EndJob(const PendingRequest& pending, const ExecuteResponse& sent);
    void OnNetworkError(const PendingRequest& pending, const QString& reason);
    void OnInvalidStatus(const PendingRequest& pending, int status);
    /// No answer of the server came back, so it may not have the request: a persisted one is sent again before any
    /// later request, which might otherwise overtake it, as a round overtaking the one before is refused; another gets
    /// the error.
    void OnNoAnswer(const PendingRequest& pending, const ErrorPtr& error);
    void OnAnswer(const PendingRequest& pending, const ExecuteResponse& sent);
    void Finish(const PendingRequest& pending, StoredCopy copy, std::string_view body, const ErrorPtr& error);
    void Deliver(const RawRequest& request, const AnswerHandler& handler, std::string_view body, ErrorPtr error);

    // The persisted requests.
    [[nodiscard]] std::shared_ptr<PersistedRequests> StoredRequests();
    void PersistRequest(const RawRequestPtr& request);
    void RemovePersistedRequest(const RawRequestPtr& request);

    QString m_apiUrl;
    int m_applicationId = 0;
    OptionalText m_applicationKey;
    IPersistence* m_persistence;
    HttpExecutor& m_executor;
    QByteArray m_sharedKey;
    std::optional<ApplicationActivityStatus> m_activityStatus;

    std::deque<QueueJob> m_jobs;
    std::deque<WaitingForLoginRequest> m_loginQueue;
    std::optional<QueueJob> m_currentJob;
    BackOff m_backOff;
    std::map<std::type_index, std::vector<ResponseListener>> m_listeners;
    bool m_hasFoundLoss = false;
    bool m_hasLostStoredRequests = false;
};

} // namespace TessaroConnector
