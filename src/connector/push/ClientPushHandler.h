#pragma once

#include "connector/push/ClientPushMessage.h"
#include "platform/engine/Callback.h"

#include <QObject>

#include <any>
#include <map>

namespace TessaroConnector {

/// Reads pushed messages and hands each to those who listen to its class.
class ClientPushHandler : public QObject {
public:
    using MessageListener = Engine::Callback<std::type_index, std::shared_ptr<const ClientPushMessage>>;

    /// The pointer is the listener's identity, by which it is removed.
    using MessageListenerPtr = std::shared_ptr<const MessageListener>;

    void RegisterListener(std::type_index messageClass, MessageListenerPtr listener);
    void DeregisterListener(std::type_index messageClass, const MessageListenerPtr& listener);

    /// A typed listener: a member function, called on `owner` with each message of the class that it takes.
    template <class Owner, class Message>
    void RegisterListener(Owner* owner, void (Owner::*method)(const Message&))
    {
        const auto wrapper = std::make_shared<MessageListener>(
            owner, [owner, method](std::type_index, const std::shared_ptr<const ClientPushMessage>& message) {
                (owner->*method)(static_cast<const Message&>(*message));
            });
        TakeWrapper(owner, method);
        _wrappers.push_back({owner, method, wrapper});
        RegisterListener(typeid(Message), wrapper);
    }

    template <class Owner, class Message>
    void DeregisterListener(Owner* owner, void (Owner::*method)(const Message&))
    {
        if (const MessageListenerPtr wrapper = TakeWrapper(owner, method))
            DeregisterListener(typeid(Message), wrapper);
    }

    /// Drops a message of an unknown type or with an unreadable payload, with a warning.
    void ProcessMessage(const QString& type, const QString& payload);

private:
    struct Wrapper {
        const QObject* owner;
        std::any method;
        MessageListenerPtr listener;
    };

    /// Forgets the wrapper of a typed listener and returns it; null when there is none.
    template <class Method>
    MessageListenerPtr TakeWrapper(const QObject* owner, Method method)
    {
        for (auto wrapper = _wrappers.begin(); wrapper != _wrappers.end(); ++wrapper) {
            const Method* known = std::any_cast<Method>(&wrapper->method);
            if (wrapper->owner == owner && known && *known == method) {
                MessageListenerPtr listener = std::move(wrapper->listener);
                _wrappers.erase(wrapper);
                return listener;
            }
        }
        return nullptr;
    }

    void Dispatch(std::type_index messageClass, const std::shared_ptr<const ClientPushMessage>& message);

    std::map<std::type_index, std::vector<MessageListenerPtr>> _listeners;
    std::vector<Wrapper> _wrappers;
};

} // namespace TessaroConnector
