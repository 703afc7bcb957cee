#pragma once

#include "connector/push/ClientPushHandler.h"
#include "platform/engine/Event.h"

#include <QPointer>

#include <chrono>

namespace TessaroConnector {

/// Tells its listeners when a push names a path below its prefix and, if it has an interval, when none has for so long.
class ObservableHandler : public QObject {
public:
    using Interval = std::chrono::duration<float>;

    ObservableHandler(ClientPushHandler& pushHandler, std::optional<ObservablePath> prefix,
                      std::optional<Interval> minimumNotifyInterval = std::nullopt);
    ~ObservableHandler() override;

    Engine::Event<ObservablePath> NotfiyListeners;

    /// Without a prefix, pushes are ignored.
    std::optional<ObservablePath> ObservablePathPrefix;

    void Notify(const ObservablePath& path);

    /// Notifies with the prefix, or with the empty path when there is none.
    void Notify();

    /// These two switch the timed notification only.
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

    /// These two switch every notification.
    void Stop() { _stopped = true; }
    void Start() { _stopped = false; }

    /// For the owner to call once in each frame.
    void Update();

    /// Ends all notifications for good.
    void Destroy();

private:
    void OnClientPushNotify(const NotifyObservableMessage& message);

    QPointer<ClientPushHandler> _clientPushHandler;
    std::optional<Interval> _minimumNotifyintervalInSec;
    Interval _timeSinceLastNotify{};
    bool _paused = false;
    bool _stopped = false;
    bool _destroyed = false;
};

} // namespace TessaroConnector
