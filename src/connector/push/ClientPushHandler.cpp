#include "connector/push/ClientPushHandler.h"

#include "connector/queue/Shielded.h"

#include <algorithm>

namespace TessaroConnector {

using Framewell::Debug;

void ClientPushHandler::RegisterListener(std::type_index messageClass, MessageListenerPtr listener)
{
    _listeners[messageClass].push_back(std::move(listener));
}

void ClientPushHandler::DeregisterListener(std::type_index messageClass, const MessageListenerPtr& listener)
{
    auto& listeners = _listeners[messageClass];
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
        listeners.erase(found);
}

void ClientPushHandler::ProcessMessage(const QString& type, const QString& payload)
{
    const auto messageClass = ClientPushMessage::TypeMapping::GetTypeForStringType(type);
    if (!messageClass) {
        Debug::LogWarning("processmessage failed, type=" + type + " could not be parsed.");
        return;
    }

    try {
        Dispatch(messageClass->type, messageClass->read(payload.toStdString()));
    } catch (const JsonError& error) {
        Debug::LogWarning("processmessage failed, the payload of type=" + type + " could not be read: " + error.what());
    }
}

void ClientPushHandler::Dispatch(std::type_index messageClass, const std::shared_ptr<const ClientPushMessage>& message)
{
    // A copy, because a listener may leave while it is called.
    const std::vector<MessageListenerPtr> listeners = _listeners[messageClass];
    if (listeners.empty()) {
        Debug::LogWarning("got message=" + message->ToString() + " but no listeners are listening to that message");
        return;
    }

    for (const MessageListenerPtr& listener : listeners)
        Shielded("A listener failed on " + message->ToString(), [&] { (*listener)(messageClass, message); });
    Debug::Log("sent message=" + message->ToString() + " to " + QString::number(listeners.size()) + " listeners");
}

} // namespace TessaroConnector
