#include "connector/push/ObservableHandler.h"

#include "framework/core/Debug.h"
#include "platform/engine/time/Clock.h"

namespace TessaroConnector {

ObservableHandler::ObservableHandler(ClientPushHandler& pushHandler, std::optional<ObservablePath> prefix,
                                     std::optional<Interval> minimumNotifyInterval)
    : ObservablePathPrefix(std::move(prefix))
    , _clientPushHandler(&pushHandler)
    , _minimumNotifyintervalInSec(minimumNotifyInterval)
{
    pushHandler.RegisterListener(this, &ObservableHandler::OnClientPushNotify);
}

ObservableHandler::~ObservableHandler()
{
    Destroy();
}

void ObservableHandler::Notify(const ObservablePath& path)
{
    if (_stopped || _destroyed)
        return;
    _timeSinceLastNotify = {};
    NotfiyListeners.Raise(path);
}

void ObservableHandler::Notify()
{
    Notify(ObservablePathPrefix.value_or(ObservablePath(QVariantList())));
}

void ObservableHandler::Update()
{
    if (!_minimumNotifyintervalInSec)
        return;
    _timeSinceLastNotify += Engine::Clock::DeltaTime();
    if (_timeSinceLastNotify > *_minimumNotifyintervalInSec && !_paused)
        Notify();
}

void ObservableHandler::Destroy()
{
    _destroyed = true;
    if (_clientPushHandler)
        _clientPushHandler->DeregisterListener(this, &ObservableHandler::OnClientPushNotify);
}

void ObservableHandler::OnClientPushNotify(const NotifyObservableMessage& message)
{
    const ObservablePath path = message.ObservablePath();
    if (!ObservablePathPrefix || !path.BeginsWith(*ObservablePathPrefix))
        return;
    Framewell::Debug::Log("notifyObservableRequestMessage=" + message.ToString() + " notifies the handler of "
                          + ObservablePathPrefix->ToString());
    Notify(path);
}

} // namespace TessaroConnector
