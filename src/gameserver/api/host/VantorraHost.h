#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
#include "gameserver/api/host/ClientState.h"

namespace Vantorra {

/// Starts the game-server client, owns its state and pumps its queue. Until it has started, the API classes know of
/// nothing and what they are asked to send is lost; their events can be subscribed to all the same.
class VantorraHost : public Framewell::BehaviourBase, public Framewell::Singleton<VantorraHost> {
    Q_OBJECT

public:
    /// The locale is the device's, as in "en_US".
    static void InitVantorra(const std::optional<QString>& locale);

    /// The same, for native code that addresses the object by name.
    Q_INVOKABLE void SetFBLocale(const QString& locale) { InitVantorra(locale); }

    [[nodiscard]] static bool IsInitialized() { return State().isStarted; }

    [[nodiscard]] static TessaroConnector::QueueExecutor& QueueExecutor() { return State().connection->queue; }
    [[nodiscard]] static TessaroConnector::IPersistence& Persistence() { return *State().connection->store; }
    [[nodiscard]] static TessaroConnector::TessaroCache& cache() { return State().connection->cache; }

    /// Outlives the scene, whose objects may still ask the API classes while they are destroyed.
    [[nodiscard]] static ClientState& State();

protected:
    void Update() override;

private:
    static void OnLogin(std::type_index request, const std::shared_ptr<TessaroConnector::Response>& response);
    static void PostLoginInit();
};

} // namespace Vantorra
