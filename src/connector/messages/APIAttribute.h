#pragma once

#include <string_view>

namespace TessaroConnector {

/// Binds a request class to an operation of the backend. Each request class has one, named `kApi`.
struct APIAttribute {
    std::string_view uri; ///< Below the API root, without a leading slash.
    std::string_view description;
    bool persisted = false;    ///< Kept on disk, and sent again after a restart, until it is answered.
    bool requiresLogin = true; ///< Waits while no session is known.

    template <class RequestClass>
    [[nodiscard]] static constexpr APIAttribute GetAttributeFromRequestType()
    {
        return RequestClass::kApi;
    }
};

} // namespace TessaroConnector
