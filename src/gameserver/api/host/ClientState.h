#pragma once

#include "gameserver/api/host/Connection.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Vantorra {

/// One value of each type that is asked for, made on first use.
class StateBag {
public:
    template <class T>
    [[nodiscard]] T& Get()
    {
        std::shared_ptr<void>& value = m_values[typeid(T)];
        if (!value)
            value = std::make_shared<T>();
        return *static_cast<T*>(value.get());
    }

    void Clear() { m_values.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_values;
};

/// Everything that the static API classes remember. Each keeps its share as a struct of its own in one of the bags.
struct ClientState {
    std::unique_ptr<Connection> connection = Connection::Closed();
    bool isStarted = false;

    StateBag ofRun;    ///< Events, and what holds for every player.
    StateBag ofPlayer; ///< Emptied by logging out.
};

} // namespace Vantorra
