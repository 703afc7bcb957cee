/*
 * Sends POST requests through one shared network manager and wraps each reply in an object that
 * the caller polls. Qt's replies advance through the event loop, so polling without letting it run
 * would never see a transfer finish. If the manager goes first, the replies go with it, and the
 * wrappers then report a finished, failed transfer.
 */
#include "connector/http/WebRequestHttpExecutor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace TessaroConnector {

WebRequestHttpExecutor::WebRequestHttpExecutor(std::chrono::milliseconds stallTimeout)
    : m_network(std::make_unique<QNetworkAccessManager>())
{
    // A redirect reaches the caller as an ordinary answer with its 3xx status.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The limit applies to time without progress, not to the whole transfer, so a slow but steady
    // one may last longer.
    m_network->setTransferTimeout(static_cast<int>(stallTimeout.count()));
}

// Defined here because the header only declares QNetworkAccessManager, and deleting it needs the
// complete type.
WebRequestHttpExecutor::~WebRequestHttpExecutor() = default;

std::unique_ptr<HttpResponse> WebRequestHttpExecutor::Request(const QString& url, const QByteArray& body,
                                                              const HttpHeaders& headers)
{
    QNetworkRequest request{QUrl(url)};
    // Cookies set by an answer are not saved for later requests.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    return std::make_unique<WebRequestHttpResponse>(m_network->post(request, body));
}

WebRequestHttpExecutor::WebRequestHttpResponse::WebRequestHttpResponse(QNetworkReply* reply)
    : m_reply(reply)
{
}

WebRequestHttpExecutor::WebRequestHttpResponse::~WebRequestHttpResponse()
{
    delete m_reply;
}

bool WebRequestHttpExecutor::WebRequestHttpResponse::Done() const
{
    return !m_reply || m_reply->isFinished();
}

bool WebRequestHttpExecutor::WebRequestHttpResponse::Error() const
{
    if (!Done())
        return false;
    // Without a status line the attribute is empty and converts to 0.
    if (Status() == 0)
        return true;

    // Qt reports error statuses as errors too. These are the codes of a transfer that broke off after its status line.
    const QNetworkReply::NetworkError error = m_reply->error();
    // A 404 is ContentNotFoundError, which lies above UnknownNetworkError, so it is no error here.
    // A stalled transfer ends as OperationCanceledError, which lies below it and counts.
    return (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError)
        || error == QNetworkReply::ProtocolFailure;
}

QString WebRequestHttpExecutor::WebRequestHttpResponse::ErrorMessage() const
{
    if (!Error())
        return {};
    return m_reply ? m_reply->errorString() : "The network was shut down";
}

int WebRequestHttpExecutor::WebRequestHttpResponse::Status() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

QByteArray WebRequestHttpExecutor::WebRequestHttpResponse::Body() const
{
    // Peeking leaves the bytes in the reply, so repeated calls return them again.
    return m_reply && m_reply->isReadable() ? m_reply->peek(m_reply->bytesAvailable()) : QByteArray();
}

std::optional<QString> WebRequestHttpExecutor::WebRequestHttpResponse::GetHeader(const QString& name) const
{
    if (!m_reply || !m_reply->hasRawHeader(name.toUtf8()))
        return std::nullopt;
    return QString::fromUtf8(m_reply->rawHeader(name.toUtf8()));
}

QString WebRequestHttpExecutor::WebRequestHttpResponse::Url() const
{
    return m_reply ? m_reply->url().toString() : QString();
}

} // namespace TessaroConnector
