#include "connector/push/ClientPushReceiver.h"

#include "framework/core/Debug.h"

namespace TessaroConnector {

ClientPushReceiver::ClientPushReceiver(TessaroConnector::ClientPushHandler& handler)
    : m_handler(handler)
{
}

void FirebaseClientPushReceiver::OnFirebaseMessage(const QMap<QString, QString>& data)
{
    if (data.value("tessaro.type") != "tessaro.client.push")
        return;

    const QString type = data.value("tessaro.client.push.type");
    const QString payload = data.value("tessaro.client.push.payload");
    Framewell::Debug::Log("received data push from firebase with type=" + type + " and payload=" + payload);
    ClientPushHandler().ProcessMessage(type, payload);
}

} // namespace TessaroConnector
