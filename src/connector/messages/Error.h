#pragma once

#include <QString>

#include <memory>
#include <utility>

namespace TessaroConnector {

/// The base of every failure that is handed to a receiver.
struct Error {
    explicit Error(QString message)
        : Message(std::move(message))
    {
    }
    virtual ~Error() = default;

    const QString Message;
};

/// Null means success.
using ErrorPtr = std::shared_ptr<const Error>;

enum class ConnectorErrorReason {
    ConnectionLost,
    ConnectionNotFound,
    SerializationError,
    DeserializationError,
    InvalidHTTPStatusCode,
};

/// A failure found by the connector itself.
struct ConnectorError : Error {
    ConnectorError(QString message, ConnectorErrorReason reason)
        : Error(std::move(message))
        , Reason(reason)
    {
    }

    /// For an answer that could be read but is without what was asked for.
    [[nodiscard]] static ErrorPtr AnswerLacks(const QString& what)
    {
        return std::make_shared<ConnectorError>("the answer holds no " + what,
                                                ConnectorErrorReason::DeserializationError);
    }

    const ConnectorErrorReason Reason;
};

} // namespace TessaroConnector
