#pragma once

#include "connector/http/HttpExecutor.h"

#include <QTcpServer>

#include <optional>

namespace TessaroConnector {

/// A real socket on the loopback interface that answers each request with the bytes it was given, and hangs up.
class LoopbackServer : public QTcpServer {
public:
    /// Without an answer, the server takes the request and stays silent.
    explicit LoopbackServer(std::optional<QByteArray> answer);

    [[nodiscard]] static QByteArray Answer(int status, const QByteArray& body = {}, const QByteArray& headerLines = {});
    [[nodiscard]] QString Url() const;

    /// All that clients have sent.
    QByteArray received;
};

/// Runs the event loop until the transfer is done; false when that takes unreasonably long.
[[nodiscard]] bool Await(const HttpResponse& response);

} // namespace TessaroConnector
