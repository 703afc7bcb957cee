#pragma once

#include "connector/http/HttpExecutor.h"

#include <QPointer>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace TessaroConnector {

/// HTTP and HTTPS through Qt Network. Certificates are checked and redirects are not followed.
class WebRequestHttpExecutor : public HttpExecutor {
public:
    /// One transfer of Qt Network, which it owns.
    class WebRequestHttpResponse : public HttpResponse {
    public:
        explicit WebRequestHttpResponse(QNetworkReply* reply);
        ~WebRequestHttpResponse() override;
        Q_DISABLE_COPY_MOVE(WebRequestHttpResponse)

        [[nodiscard]] bool Done() const override;
        [[nodiscard]] bool Error() const override;
        [[nodiscard]] QString ErrorMessage() const override;
        [[nodiscard]] int Status() const override;
        [[nodiscard]] QByteArray Body() const override;
        [[nodiscard]] std::optional<QString> GetHeader(const QString& name) const;
        [[nodiscard]] QString Url() const;

    private:
        /// The reply also goes when its network manager does, which counts as a failed transfer.
        QPointer<QNetworkReply> m_reply;
    };

    /// The queue sends one request at a time, so a transfer that stalls must not last for ever.
    static constexpr std::chrono::seconds kStallTimeout{30};

    explicit WebRequestHttpExecutor(std::chrono::milliseconds stallTimeout = kStallTimeout);
    ~WebRequestHttpExecutor() override;

    [[nodiscard]] std::unique_ptr<HttpResponse> Request(const QString& url, const QByteArray& body,
                                                        const HttpHeaders& headers) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace TessaroConnector
