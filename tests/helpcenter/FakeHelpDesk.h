#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QThread>

#include <mutex>

namespace Testing {

/// A help desk on the loopback interface, on a thread of its own, that answers each path as the test says: with a
/// status and a body, or not at all.
class FakeHelpDesk {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool isSilent = false;
    };

    enum class Transport { Plain, SelfSignedTls };

    explicit FakeHelpDesk(Transport transport = Transport::Plain);
    ~FakeHelpDesk();
    FakeHelpDesk(const FakeHelpDesk&) = delete;
    FakeHelpDesk& operator=(const FakeHelpDesk&) = delete;

    /// The root to give the help center, ending in "/".
    [[nodiscard]] QString Url() const
    {
        return QString("%1://127.0.0.1:%2/").arg(m_transport == Transport::Plain ? "http" : "https").arg(m_port);
    }

    /// For a path below /api/v2/help_center/en-us/; any other path gets 404.
    void Answer(const QString& path, int status, const QByteArray& body);
    void StaySilent(const QString& path);

    /// How many requests each path has had.
    [[nodiscard]] int Requests(const QString& path) const;

    /// For the server's thread.
    [[nodiscard]] FakeHelpDesk::Reply Take(const QString& requestPath);

private:
    mutable std::mutex m_lock;
    QMap<QString, FakeHelpDesk::Reply> m_answers;
    QMap<QString, int> m_requests;
    QThread m_thread;
    Transport m_transport;
    int m_port = 0;
};

} // namespace Testing
