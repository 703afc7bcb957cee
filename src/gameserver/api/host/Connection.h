#pragma once

#include "connector/cache/TessaroCache.h"
#include "connector/queue/QueueExecutor.h"
#include "platform/engine/Role.h"

#include <set>

namespace Vantorra {

/// While one lives, a host that starts sends through this executor in place of its own.
class HttpExecutorOverride : public Engine::Role<HttpExecutorOverride> {
public:
    explicit HttpExecutorOverride(TessaroConnector::HttpExecutor& replacement)
        : executor(replacement)
    {
    }

    TessaroConnector::HttpExecutor& executor;
};

/// The connector's objects, in the order in which they need each other.
struct Connection {
    static constexpr int kApplicationId = 1;

    /// To the backend of the environment, over the store in the app's data directory.
    [[nodiscard]] static std::unique_ptr<Connection> Open();

    /// Stands in until the host has started: it knows nothing and sends nothing.
    [[nodiscard]] static std::unique_ptr<Connection> Closed();

    Connection(const QString& apiRoot, std::unique_ptr<TessaroConnector::HttpExecutor> ownExecutor,
               std::unique_ptr<TessaroConnector::IPersistence> persistence, const QByteArray& sharedKey);

    std::unique_ptr<TessaroConnector::HttpExecutor> executor;
    std::unique_ptr<TessaroConnector::IPersistence> store;
    TessaroConnector::TessaroCache cache;
    TessaroConnector::QueueExecutor queue;

    /// What the API classes have registered with the queue and the cache.
    std::set<std::string_view> registrations;
};

} // namespace Vantorra
