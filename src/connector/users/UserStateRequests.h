#pragma once

#include "connector/json/JsonDocument.h"
#include "connector/messages/Request.h"

namespace TessaroConnector {

/// One of the private JSON documents that a user keeps on the backend, one for each state type.
struct UserStateResponse : Response {
    OptionalText userStateData;

    /// Throws `JsonError`.
    template <class T>
    [[nodiscard]] T GetUserState() const
    {
        return FromEmbeddedJson<T>(userStateData);
    }

    TESSARO_RECORD(UserStateResponse, Response, userStateData)
};

struct RequestReadUserState2 : Request<UserStateResponse> {
    static constexpr APIAttribute kApi{
        .uri = "userstate/readUserState2",
        .description = "Reads the user state data from the server, user state type required",
    };
    OptionalText userStateData;
    OptionalText userStateType;

    explicit RequestReadUserState2(QString stateType)
        : userStateType(std::move(stateType))
    {
    }

    TESSARO_REQUEST(RequestReadUserState2, userStateData, userStateType)
};

struct RequestWriteUserState2 : Request<UserStateResponse> {
    static constexpr APIAttribute kApi{
        .uri = "userstate/writeUserState2",
        .description = "Writes the user state data from the server, user state type required",
    };
    OptionalText userStateData;
    OptionalText userStateType;

    template <class T>
    RequestWriteUserState2(QString stateType, const T& state)
        : userStateData(QString::fromStdString(ToJson(state)))
        , userStateType(std::move(stateType))
    {
    }

    TESSARO_REQUEST(RequestWriteUserState2, userStateData, userStateType)
};

} // namespace TessaroConnector
