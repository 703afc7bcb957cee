#pragma once

#include "connector/queue/QueueExecutor.h"
#include "connector/store/FilePersistence.h"
#include "tests/support/EngineTest.h"
#include "tests/support/connector/FakeHttpExecutor.h"
#include "tests/support/connector/Outcome.h"

namespace TessaroConnector {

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

    /// The log's lines so far, for the matchers of text.
    [[nodiscard]] std::vector<std::string> Logged() const;

    /// The paths of the copies of a damaged file of the store that were moved aside, the oldest first.
    [[nodiscard]] QStringList DamagedCopies(const QString& fileName) const;

    void Frame();
    void Pump(std::chrono::milliseconds time = std::chrono::seconds(3));

    QObject owner;
    Testing::FakeHttpExecutor server;
    QString storePath = TemporaryPath("connector/store");
    std::unique_ptr<FilePersistence> store;
    std::unique_ptr<QueueExecutor> queue;
};

} // namespace TessaroConnector
