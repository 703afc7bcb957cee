#pragma once

#include "backend/core/Config.h"
#include "backend/core/Types.h"
#include "backend/wire/Http.h"

#include <optional>
#include <string>

namespace Backend {

/// A bare device that speaks the protocol over real HTTP: a second player for a test, or a badly behaved one.
class WireClient {
public:
    explicit WireClient(Config server);

    /// Both log this client in when they succeed, and return the answer.
    Json Register(const std::string& name, const std::string& password = "secret", const std::string& email = {});
    Json LogIn(const std::string& name, const std::string& password = "secret");

    /// Adds the envelope to `members`. Returns the answer, or the error with its "message".
    Json Call(const std::string& path, Json members);
    Json Call(const std::string& path);
    /// The body of such a call, signed for now and not yet encrypted.
    [[nodiscard]] std::string Envelope(const std::string& path, Json members) const;

    /// Encrypts any text as a request's body; the answer's body is decrypted if it is one of the protocol's.
    [[nodiscard]] HttpAnswer Post(const std::string& path, std::string_view json) const;
    [[nodiscard]] HttpAnswer Get(const std::string& path) const;
    /// Sends any bytes. Throws when nothing listens.
    [[nodiscard]] HttpAnswer Exchange(std::string_view request) const;

    Config server;
    std::string deviceId;
    UserId userId = 0;
    std::optional<std::string> session;

private:
    Json Enter(const std::string& path, const std::string& name, const std::string& password, const std::string& email);
};

} // namespace Backend
