#pragma once

#include "connector/messages/Request.h"
#include "connector/users/SessionUser.h"

namespace TessaroConnector {

/// Looks for an account used on this device. Unlike the next three, its answer is no login to the queue.
struct RequestDeviceLogin : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/device",
        .description = "Checks if the user have registered a device that we can use.",
        .requiresLogin = false,
    };
    std::shared_ptr<SessionUser> user;
    OptionalText advertisingId;

    TESSARO_REQUEST(RequestDeviceLogin, user, advertisingId)
};

struct RequestLogin : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/login",
        .description = "Logins the user.",
        .requiresLogin = false,
    };
    std::shared_ptr<SessionUser> user;
    OptionalText advertisingId;

    TESSARO_REQUEST(RequestLogin, user, advertisingId)
};

struct RequestFacebookLogin : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/loginFacebookUser",
        .description = "Logins a facebook user.",
        .requiresLogin = false,
    };
    std::shared_ptr<SessionUser> user;
    OptionalText advertisingId;

    TESSARO_REQUEST(RequestFacebookLogin, user, advertisingId)
};

struct RequestRegister : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/register",
        .description = "Logins a facebook user.",
        .requiresLogin = false,
    };
    std::shared_ptr<SessionUser> user;
    OptionalText advertisingId;

    TESSARO_REQUEST(RequestRegister, user, advertisingId)
};

struct RequestAutoRegister : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/autoRegister",
        .description = "Auto registers a new user.",
        .requiresLogin = false,
    };
    std::shared_ptr<SessionUser> user;
    bool applicationSpecific = false;
    bool userTransfer = false;

    TESSARO_REQUEST(RequestAutoRegister, user, applicationSpecific, userTransfer)
};

struct RequestResetPassword : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/resetPassword",
        .description = "Resets a users password.",
        .requiresLogin = false,
    };
    std::shared_ptr<SessionUser> user;

    TESSARO_REQUEST(RequestResetPassword, user)
};

struct RequestUpdateUser : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/updateUser",
        .description = "Updates the user",
        .persisted = true,
    };
    std::shared_ptr<SessionUser> user;

    TESSARO_REQUEST(RequestUpdateUser, user)
};

struct RequestUpdateUsername : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/updateUsername",
        .description = "Updates the username for a user",
        .persisted = true,
    };
    std::shared_ptr<SessionUser> user;

    TESSARO_REQUEST(RequestUpdateUsername, user)
};

struct RequestRegisterPushId : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/registerPushId",
        .description = "registers a deviceToken (push id)",
    };
    std::shared_ptr<SessionUser> user;

    TESSARO_REQUEST(RequestRegisterPushId, user)
};

/// The logged-in user as the backend has it now, which another of the user's devices may have changed.
struct RequestReadPlayer : Request<SessionUser> {
    static constexpr APIAttribute kApi{
        .uri = "user/readPlayer",
        .description = "Reads the logged-in user",
    };

    TESSARO_REQUEST(RequestReadPlayer)
};

} // namespace TessaroConnector
