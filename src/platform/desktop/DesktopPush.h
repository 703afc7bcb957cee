#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/Push.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <optional>

namespace Platform {

/// Asks the local backend once a second for what it has pushed. With any other server no push arrives.
class DesktopPush : public Push {
public:
    explicit DesktopPush(const DataDirectory& directory);

    void GCMNotificationManager() override;
    void Register() override;

    [[nodiscard]] bool IsAsking() const { return m_question && !m_question->isFinished(); }

    /// The API root of the game server.
    QString backendRoot;

private:
    void Ask();
    static void Deliver(QNetworkReply& reply);

    QString m_token;
    bool m_isRegistered = false;
    QObject m_owner;
    std::optional<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_question;
};

} // namespace Platform
