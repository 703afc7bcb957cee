#include "connector/queue/QueueExecutor.h"

#include "connector/codec/Wire.h"
#include "connector/messages/Utils.h"
#include "connector/queue/PersistedRequests.h"
#include "connector/queue/Shielded.h"
#include "connector/settings/PresenceRequests.h"
#include "connector/store/IPersistence.h"
#include "connector/users/AccountRequests.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/LogMasking.h"
#include "platform/engine/time/Clock.h"
#include "platform/native/Device.h"

#include <algorithm>

namespace TessaroConnector {
namespace {

using Framewell::Debug;

/// The application whose common operations the backend serves under a path of their own.
constexpr int kTembitApplicationId = 1;

bool IsNetworkReachable()
{
    return Platform::Device::Get().NetworkReachability() != Platform::Reachability::NotReachable;
}

/// A persisted request is its owner's: the player whose id the queue had when it was queued, if any.
bool IsAnotherPlayers(const RawRequest& request, qint64 player)
{
    const qint64 owner = request.Persisted() ? request.userId() : 0;
    return owner != 0 && owner != player;
}

template <class T>
void Add(std::deque<T>& queue, T item, bool atFront)
{
    queue.insert(atFront ? queue.begin() : queue.end(), std::move(item));
}

} // namespace

QueueExecutor::QueueExecutor(QString apiUrl, int applicationId, IPersistence* persistence, HttpExecutor& httpExecutor,
                             QByteArray sharedKey)
    : m_apiUrl(std::move(apiUrl))
    , m_applicationId(applicationId)
    , m_persistence(persistence)
    , m_executor(httpExecutor)
    , m_sharedKey(std::move(sharedKey))
{
    ListenToRequests<RequestLogin, RequestFacebookLogin, RequestRegister>(
        {this, [this](std::type_index, const std::shared_ptr<Response>&) { ReleaseParkedRequests(); }});
}

QueueExecutor::QueueExecutor(QString apiUrl, QString applicationKey, IPersistence* persistence,
                             HttpExecutor& httpExecutor, QByteArray sharedKey)
    : QueueExecutor(std::move(apiUrl), 0, persistence, httpExecutor, std::move(sharedKey))
{
    m_applicationKey = std::move(applicationKey);
}

bool QueueExecutor::IsLoggedOut() const
{
    return UserId == 0 || !Session || Session->isEmpty();
}

int QueueExecutor::GetRequestsOut() const
{
    return static_cast<int>(m_jobs.size());
}

QString QueueExecutor::GetURL(QString uri) const
{
    const bool staysCommon = uri.endsWith("listExternalInvites") || uri.endsWith("registerCustomEvent");
    if (m_applicationId == kTembitApplicationId && !staysCommon)
        uri.replace("/common/", "/tembit/");
    return m_apiUrl + uri;
}

void QueueExecutor::UpdateApplicationActivity(std::optional<ApplicationActivityStatus> status, bool sendRequestChange)
{
    m_activityStatus = status;
    if (LoggedIn && sendRequestChange)
        QueueRequest(RequestUpdateOnlinePresence());
}

void QueueExecutor::Accept(RequestEnvelope& request, AnswerHandler handler, bool addFirstInQueue, bool limitedRetries,
                           int retryLimit)
{
    StampClientFields(request);
    const auto raw = std::make_shared<RawRequest>(Tessaro::SerializeRequest(request));
    raw->SetRetryPolicy(limitedRetries, retryLimit);
    if (raw->Persisted()) {
        // Its owner, so that it goes out under nobody else's login.
        raw->Set("userId", UserId);
        PersistRequest(raw);
    }

    const PendingRequest pending{
        raw, [this, raw, handler = std::move(handler)](std::string_view body, const ErrorPtr& error) {
            Deliver(*raw, handler, body, error);
        }};
    if (raw->RequiresLogin() && IsLoggedOut())
        Add(m_loginQueue, pending, addFirstInQueue);
    else
        AddJob(pending, addFirstInQueue);
}

void QueueExecutor::StampClientFields(RequestEnvelope& request) const
{
    request.platform = Platform;
    request.deviceModel = DeviceModel;
    request.osVersion = OSVersion;
    request.version = Version;
    request.locale = Locale;
    request.applicationId = m_applicationId;
    request.applicationKey = m_applicationKey;
    request.applicationActivityStatus = m_activityStatus;
}

void QueueExecutor::AddJob(const PendingRequest& pending, bool addFirstInQueue)
{
    pending.request->Queued = true;
    Add(m_jobs, QueueJob([this, pending] { return StartJob(pending); }), addFirstInQueue);
}

void QueueExecutor::AddListener(std::type_index requestClass, const ResponseListener& listener)
{
    m_listeners[requestClass].push_back(listener);
}

void QueueExecutor::ReleaseParkedRequests()
{
    LoggedIn = true;
    const std::deque<WaitingForLoginRequest> parked = std::exchange(m_loginQueue, {});
    for (const WaitingForLoginRequest& request : parked) {
        if (!request.request->Persisted())
            AddJob(request, false);
    }
    // The persisted ones go in the order of the store, behind those that an earlier run left there: a round that
    // overtook the one before it would be refused, and its copy removed with the refusal.
    QueueStoredRequests(parked);
    for (const WaitingForLoginRequest& request : parked) {
        if (!request.request->Queued)
            AddJob(request, false);
    }
}

void QueueExecutor::DropRequests()
{
    m_jobs.clear();
    m_loginQueue.clear();
    m_currentJob.reset();
    m_backOff = {};
}

void QueueExecutor::Update()
{
    if (Stop)
        return;
    if (m_backOff.IsWaiting())
        m_backOff.CountDown(Engine::Clock::DeltaTime());
    else if (!m_currentJob)
        StartNextJob();
    else if (m_currentJob->Done())
        EndCurrentJob();
}

void QueueExecutor::StartNextJob()
{
    if (m_jobs.empty() || !IsNetworkReachable())
        return;
    m_currentJob = std::move(m_jobs.front());
    m_jobs.pop_front();
    if (!Shielded("A request could not be sent:", [this] { m_currentJob->InvokeStartMethod(); }))
        m_currentJob.reset();
}

void QueueExecutor::EndCurrentJob()
{
    QueueJob job = *std::exchange(m_currentJob, std::nullopt);
    Shielded("An answer could not be handled:", [&job] { job.InvokeEndMethod(); });
}

QueueJob::QueueJobStartMethodReturn QueueExecutor::StartJob(const PendingRequest& pending)
{
    if (IsAnotherPlayers(*pending.request, UserId)) {
        // The server would refuse it, or worse, do it to the wrong account; it waits for its owner's next login.
        Debug::Log("Request(" + GetURL(pending.request->URI()) + ") waits for the login of the player who made it");
        pending.request->Queued = false;
        return {.DoneMethod = [] { return true; }, .EndMethod = [] {}};
    }
    try {
        const auto sent = std::make_shared<ExecuteResponse>(Execute(*pending.request));
        return {
            .DoneMethod = [sent] { return sent->response->Done(); },
            .EndMethod = [this, pending, sent] { EndJob(pending, *sent); },
        };
    } catch (...) {
        // The job is dropped, so the next login may queue its stored copy again.
        pending.request->Queued = false;
        throw;
    }
}

QueueExecutor::ExecuteResponse QueueExecutor::Execute(RawRequest& request)
{
    request.Set("userId", UserId);
    request.Set("session", Session);
    request.Set("localTimestamp", QString::number(Utils::GetLocalEpochTimestamp()));
    Tessaro::SignRequest(request);

    SerializedRequest serialized = Tessaro::SerializeRequest(request, m_sharedKey);
    const QString url = GetURL(request.URI());
    const HttpHeaders headers{
        {"Content-Type", "application/json"},
        {"User-Agent", UserAgent},
        {Codec::kIvHeader, Encryption::ByteArrayToHexString(serialized.EncryptionSalt)},
        {"X-Tessaro-GZIP-Compression", "True"},
    };
    if (Debug::IsDevelopment())
        Debug::Log("Request(" + url + "):" + MaskedForLog(serialized.Body));

    auto response = m_executor.Request(url, serialized.EncryptedBody, headers);
    return {std::move(serialized), std::move(response)};
}

void QueueExecutor::QueuePersistedRequests()
{
    QueueStoredRequests({});
}

void QueueExecutor::QueueStoredRequests(const std::deque<WaitingForLoginRequest>& parked)
{
    if (!m_persistence)
        return;
    for (const auto stored = StoredRequests(); const RawRequestPtr& request : stored->Requests) {
        if (request->Queued)
            continue;
        const auto released = std::ranges::find(parked, request, &WaitingForLoginRequest::request);
        AddJob(released != parked.end() ? *released : PendingRequest{.request = request}, false);
    }
}

std::shared_ptr<PersistedRequests> QueueExecutor::StoredRequests()
{
    if (auto stored = m_persistence->Get<PersistedRequests>(PersistedRequestKey))
        return stored;
    if (m_persistence->CouldNotRead(PersistedRequestKey) && !std::exchange(m_hasFoundLoss, true)) {
        m_hasLostStoredRequests = true;
        StoredRequestsLostEvent.Raise();
    }
    return std::make_shared<PersistedRequests>();
}

void QueueExecutor::PersistRequest(const RawRequestPtr& request)
{
    if (!m_persistence)
        return;
    const auto stored = StoredRequests();
    stored->Requests.push_back(request);
    m_persistence->Put(PersistedRequestKey, stored);
}

void QueueExecutor::RemovePersistedRequest(const RawRequestPtr& request)
{
    if (!m_persistence)
        return;
    const auto stored = StoredRequests();
    std::erase(stored->Requests, request);
    m_persistence->Put(PersistedRequestKey, stored);
}

} // namespace TessaroConnector
