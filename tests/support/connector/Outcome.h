/*
 * Lets a test look at the result of an asynchronous request: the callback from Receiver counts
 * each call and overwrites the last answer and error.
 */
#pragma once

#include "connector/messages/Receivers.h"

#include <optional>

namespace TessaroConnector {

/// What the receiver of a request was last called with.
template <class T>
struct Outcome : QObject {
    [[nodiscard]] RequestReceiver<T> Receiver()
    {
        return {this, [this](std::shared_ptr<T> newAnswer, ErrorPtr newError) {
                    ++calls;
                    answer = std::move(newAnswer);
                    error = std::move(newError);
                }};
    }

    // Empty both when there is no error, since the cast of a null pointer gives null, and when the
    // error is of another kind.
    [[nodiscard]] std::optional<ConnectorErrorReason> Reason() const
    {
        const auto* connectorError = dynamic_cast<const ConnectorError*>(error.get());
        return connectorError ? std::optional(connectorError->Reason) : std::nullopt;
    }

    int calls = 0;
    std::shared_ptr<T> answer;
    ErrorPtr error;
};

} // namespace TessaroConnector

namespace Testing {
using TessaroConnector::Outcome;
}
