#pragma once

#include "connector/push/ClientPushHandler.h"

#include <QMap>

namespace TessaroConnector {

/// The base of what feeds a push handler from a push service. The handler must outlive it.
class ClientPushReceiver {
public:
    explicit ClientPushReceiver(TessaroConnector::ClientPushHandler& handler);

    [[nodiscard]] TessaroConnector::ClientPushHandler& ClientPushHandler() const { return m_handler; }

private:
    TessaroConnector::ClientPushHandler& m_handler;
};

/// Picks the backend's messages out of the data messages of the platform's push service.
class FirebaseClientPushReceiver : public ClientPushReceiver {
public:
    using ClientPushReceiver::ClientPushReceiver;

    void OnFirebaseMessage(const QMap<QString, QString>& data);
};

} // namespace TessaroConnector
