#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace TessaroConnector {

/// Names and values, in the order in which they are sent.
using HttpHeaders = std::vector<std::pair<QString, QString>>;

/// One transfer, polled until it is done. Dropping it ends the transfer.
class HttpResponse {
public:
    virtual ~HttpResponse() = default;

    [[nodiscard]] virtual bool Done() const = 0;

    /// No complete HTTP answer arrived. An answer with an error status, such as 404, is not an error here.
    [[nodiscard]] virtual bool Error() const = 0;
    [[nodiscard]] virtual QString ErrorMessage() const = 0;
    [[nodiscard]] virtual int Status() const = 0;
    [[nodiscard]] virtual QByteArray Body() const = 0;
};

/// The transport of the request queue.
class HttpExecutor {
public:
    virtual ~HttpExecutor() = default;

    /// Starts a POST and returns at once.
    [[nodiscard]] virtual std::unique_ptr<HttpResponse> Request(const QString& url, const QByteArray& body,
                                                                const HttpHeaders& headers) = 0;
};

} // namespace TessaroConnector
