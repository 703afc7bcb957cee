#pragma once

#include "connector/json/Record.h"
#include "connector/messages/Error.h"

namespace TessaroConnector {

/// A failure that the server answered with HTTP status 500.
struct ServerError : Error {
    struct ServerErrorResponse {
        QString message;
        QString description;

        TESSARO_FIELDS(message, description)
    };

    static constexpr char WRONG_PASSWORD[] = "wrong password";
    static constexpr char UNKOWN_USERNAME[] = "unknown username";
    static constexpr char USER_ALREADY_EXIST[] = "user already exists";
    static constexpr char FORCE_UPGRADE[] = "force upgrade";
    static constexpr char INTERNAL_ERROR[] = "internal error";
    static constexpr char WRONG_USER[] = "wrong user";
    static constexpr char USER_NOT_FOUND[] = "user_not_found";
    static constexpr char INVALID_RECEIPT[] = "invalid receipt";
    static constexpr char ENTITY_NOT_FOUND[] = "entity not found";
    static constexpr char USER_HAS_NO_EMAIL[] = "user_has_no_email";
    static constexpr char SENDING_EMAIL_FAILED[] = "cannot_send_mail";
    static constexpr char INVALID_TEAMNAME[] = "invalid teamname";
    static constexpr char EXPLICIT_CONTENT[] = "explicit content";
    static constexpr char DEVICE_ALREADY_LINKED[] = "device already linked";
    /// Another result of the player's for that round has reached the server first, from another device.
    static constexpr char ROUND_ALREADY_PLAYED[] = "round already played";

    explicit ServerError(const ServerErrorResponse& response);

    const QString ServerMessage;
    const QString ServerDescription;
};

} // namespace TessaroConnector
