#pragma once

#include "connector/json/Record.h"
#include "connector/push/ObservablePath.h"

#include <typeindex>

namespace TessaroConnector {

/// A data message that the backend pushed.
struct ClientPushMessage : Record {
    /// The table from a pushed type text to its message class.
    struct TypeMapping {
        struct MessageClass {
            std::type_index type;
            std::shared_ptr<ClientPushMessage> (*read)(std::string_view json); ///< Throws `JsonError`.
        };

        [[nodiscard]] static std::optional<MessageClass> GetTypeForStringType(const QString& type);
    };

    OptionalText Type;

    [[nodiscard]] QString ToString() const;

    TESSARO_RECORD(ClientPushMessage, Record, Renamed("type", Type))
};

/// Tells that the thing named by a path has changed.
struct NotifyObservableMessage : ClientPushMessage {
    OptionalText ObservablePathAsString; ///< The elements, joined by slashes.

    [[nodiscard]] TessaroConnector::ObservablePath ObservablePath() const;

    TESSARO_RECORD(NotifyObservableMessage, ClientPushMessage, Renamed("observablePath", ObservablePathAsString))
};

} // namespace TessaroConnector
