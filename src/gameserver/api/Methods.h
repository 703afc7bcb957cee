#pragma once

#include "connector/cache/TessaroCache.h"
#include "connector/queue/QueueExecutor.h"
#include "gameserver/api/host/ClientState.h"
#include "gameserver/model/ConnectorTypes.h"

namespace Vantorra {

/// The base of the static API classes: their way to what the host owns.
class Methods {
public:
    Methods() = delete;

    [[nodiscard]] static TessaroConnector::QueueExecutor& QueueExecutor() { return Client().connection->queue; }
    [[nodiscard]] static TessaroConnector::TessaroCache& Cache() { return Client().connection->cache; }
    [[nodiscard]] static TessaroConnector::IPersistence& Persistence() { return *Client().connection->store; }

    /// The one `T` of this run: the place for an API class's events.
    template <class T>
    [[nodiscard]] static T& State()
    {
        return Client().ofRun.Get<T>();
    }

    /// The one `T` of this player. Logging out destroys it, so keep no reference to it across an event or a receiver.
    template <class T>
    [[nodiscard]] static T& PlayerState()
    {
        return Client().ofPlayer.Get<T>();
    }

    /// True the first time for each name, which is a literal: guards a registration that every login would repeat.
    [[nodiscard]] static bool IsFirstRegistration(std::string_view name)
    {
        return Client().connection->registrations.insert(name).second;
    }

    /// Queues a request. An answer goes to `onAnswer`, a failure to the receiver.
    template <class R, class OnAnswer>
    static void Send(R request, OnAnswer onAnswer, const RequestReceiver<typename R::Answer>& onError = {})
    {
        QueueExecutor().QueueRequest(std::move(request), Split(std::move(onAnswer), onError));
    }

    /// A receiver that hands an answer to `onAnswer` and a failure to `onError`.
    template <class T, class OnAnswer>
    [[nodiscard]] static RequestReceiver<T> Split(OnAnswer onAnswer, const RequestReceiver<T>& onError)
    {
        return RequestReceiver<T>::Unowned([onAnswer, onError](std::shared_ptr<T> answer, const ErrorPtr& error) {
            if (error)
                onError(nullptr, error);
            else
                onAnswer(std::move(answer));
        });
    }

protected:
    [[nodiscard]] static ClientState& Client();
};

} // namespace Vantorra
