// The half of the queue that deals with the end of a send.

#include "connector/messages/Utils.h"
#include "connector/queue/QueueExecutor.h"
#include "connector/queue/Shielded.h"
#include "connector/wire/LogMasking.h"

namespace TessaroConnector {
namespace {

using Framewell::Debug;

constexpr int kStatusOk = 200;
constexpr int kStatusServerError = 500;
constexpr int kStatusBadGateway = 502;
constexpr int kStatusGatewayTimeout = 504;

/// These come from something in front of the server, which may never have seen the request.
bool IsGatewayFailure(int status)
{
    return status >= kStatusBadGateway && status <= kStatusGatewayTimeout;
}

ErrorPtr UnreadableAnswer(const QString& url, const std::exception& cause)
{
    const QString message = QString("could not read the answer of %1: %2").arg(url, cause.what());
    Debug::LogError(message);
    return std::make_shared<ConnectorError>(message, ConnectorErrorReason::DeserializationError);
}

void LogAnswer(const QString& url, std::string_view body, int status)
{
    if (!Debug::IsDevelopment())
        return;
    const QString line = "Received Response(" + url + "): " + MaskedForLog(body);
    if (status == kStatusOk)
        Debug::Log(line);
    else
        Debug::LogWarning(line);
}

} // namespace

void QueueExecutor::EndJob(const PendingRequest& pending, const ExecuteResponse& sent)
{
    const HttpResponse& response = *sent.response;
    if (response.Error())
        OnNetworkError(pending, response.ErrorMessage());
    else if (response.Status() == kStatusOk || response.Status() == kStatusServerError)
        OnAnswer(pending, sent);
    else
        OnInvalidStatus(pending, response.Status());
}

void QueueExecutor::OnNetworkError(const PendingRequest& pending, const QString& reason)
{
    RawRequest& request = *pending.request;
    const QString url = GetURL(request.URI());

    if (request.LimitedRetries() && request.Retries() >= request.RetryLimit()) {
        const QString message =
            QString("max (%1) retries reached for %2, aborting!!").arg(request.RetryLimit()).arg(url);
        Debug::Log(message);
        m_backOff.Reset();
        Finish(pending, StoredCopy::Remove, {},
               std::make_shared<ConnectorError>(message, ConnectorErrorReason::ConnectionLost));
        return;
    }

    const QString wait = QString::number(m_backOff.Begin().count());
    if (request.LimitedRetries()) {
        Debug::Log(QString("Request(%1): Failed to connect, retry attempts: %2 - Next retry in %3 seconds")
                       .arg(url, QString::number(request.Retries()), wait));
        request.CountRetry();
    } else {
        Debug::Log(QString("Request(%1): Failed to connect, retrying in %2 sec, reason=%3").arg(url, wait, reason));
    }
    AddJob(pending, true);
}

void QueueExecutor::OnInvalidStatus(const PendingRequest& pending, int status)
{
    Debug::LogWarning(QString("server returned an invalid status code (%1)").arg(status));
    const auto error = std::make_shared<ConnectorError>(QString("invalid status code (%1)").arg(status),
                                                        ConnectorErrorReason::InvalidHTTPStatusCode);
    if (IsGatewayFailure(status))
        OnNoAnswer(pending, error);
    else
        Finish(pending, StoredCopy::Remove, {}, error);
}

void QueueExecutor::OnNoAnswer(const PendingRequest& pending, const ErrorPtr& error)
{
    if (pending.request->Persisted())
        OnNetworkError(pending, error->Message);
    else
        Finish(pending, StoredCopy::Keep, {}, error);
}

void QueueExecutor::OnAnswer(const PendingRequest& pending, const ExecuteResponse& sent)
{
    const QString url = GetURL(sent.request.URI);
    const int status = sent.response->Status();

    std::string body;
    ErrorPtr error;
    try {
        body = Tessaro::DeserializeResponseToString(sent.request.EncryptionKey, sent.request.EncryptionSalt,
                                                    sent.response->Body());
        LogAnswer(url, body, status);
        if (status == kStatusServerError)
            error = Tessaro::DeserializeErrorResponse(body);
    } catch (const std::exception& cause) {
        // Whoever answered, a hotspot's login page perhaps, nothing shows that the server has the request.
        OnNoAnswer(pending, UnreadableAnswer(url, cause));
        return;
    }
    // Only an answer of the server itself shows that the network is back.
    m_backOff.Reset();

    if (!Utils::IsServerError(error, ServerError::FORCE_UPGRADE)) {
        Finish(pending, StoredCopy::Remove, body, error);
        return;
    }
    Stop = true;
    Finish(pending, StoredCopy::Keep, {}, error);
    ForceUpgradeReceivedEvent.Raise();
}

void QueueExecutor::Finish(const PendingRequest& pending, StoredCopy copy, std::string_view body, const ErrorPtr& error)
{
    if (copy == StoredCopy::Remove && pending.request->Persisted())
        RemovePersistedRequest(pending.request);
    if (pending.receiver)
        pending.receiver(body, error);
    pending.request->Queued = false;
}

void QueueExecutor::Deliver(const RawRequest& request, const AnswerHandler& handler, std::string_view body,
                            ErrorPtr error)
{
    std::shared_ptr<Response> answer;
    try {
        if (!error)
            answer = handler.read(body);
    } catch (const std::exception& cause) {
        error = UnreadableAnswer(GetURL(request.URI()), cause);
    }

    Shielded("An error occured when executing a request receiver (" + request.URI() + ")",
             [&] { handler.receive(answer, error); });
    if (error)
        return;

    // A copy, because a listener may register others.
    const std::type_index requestClass = request.RequestType().value();
    const std::vector<ResponseListener> listeners = m_listeners[requestClass];
    for (const ResponseListener& listener : listeners) {
        Shielded("An error occured when executing a request listener (" + request.URI() + ")",
                 [&] { listener(requestClass, answer); });
    }
}

} // namespace TessaroConnector
