#pragma once

#include "connector/queue/QueueExecutor.h"
#include "connector/store/FilePersistence.h"
#include "tests/support/EngineTest.h"
#include "tests/support/connector/FakeHttpExecutor.h"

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

    [[nodiscard]] std::optional<ConnectorErrorReason> Reason() const
    {
        const auto* connectorError = dynamic_cast<const ConnectorError*>(error.get());
        return connectorError ? std::optional(connectorError->Reason) : std::nullopt;
    }

    int calls = 0;
    std::shared_ptr<T> answer;
    ErrorPtr error;
};

/// A queue over a real file store and a scripted server, with the login handling that its host gives it.
class ConnectorTest : public Testing::EngineTest {
protected:
    static constexpr qint64 kUserId = 77;
    static constexpr char kSession[] = "secret-session";
    static constexpr std::chrono::milliseconds kFrame{125};

    ConnectorTest();

    /// Forgets all that is not on disk.
    void Restart();

    /// Logs in and lets what was waiting go out.
    void SendLogin();

    /// The same, leaving no trace in what the server was sent.
    void LogIn();

    void Frame();
    void Pump(std::chrono::milliseconds time = std::chrono::seconds(3));

    QObject owner;
    Testing::FakeHttpExecutor server;
    QString storePath = TemporaryPath("connector/store");
    std::unique_ptr<FilePersistence> store;
    std::unique_ptr<QueueExecutor> queue;
};

} // namespace TessaroConnector
