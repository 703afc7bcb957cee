/*
 * Turns a request's body into a Request once its ticket and, where needed, its login have been
 * checked. The ticket is worked out again from the body, the path and the configured prefix, and
 * must equal the one sent.
 */
#include "backend/wire/Envelope.h"

#include "backend/accounts/Sessions.h"
#include "backend/core/ApiError.h"
#include "backend/core/Secrets.h"
#include "backend/core/Text.h"
#include "backend/core/World.h"

#include "connector/codec/Wire.h"

namespace Backend::Envelope {
namespace {

void CheckTicket(const Config& config, std::string_view path, const Fields& body)
{
    const std::string version = body.Text("version");
    const std::string session = body.Text("session");
    // The path is part of the ticket, so one made for another path does not match. A missing or
    // null session goes in as none, not as empty text.
    const std::string expected = Codec::Ticket({
        .signingPrefix = config.signingPrefix,
        .version = version,
        .uri = path,
        .session = body.Has("session") ? std::optional<std::string_view>(session) : std::nullopt,
        .timestamp = ParseNumber(body.Text("timestamp")).value_or(0),
    });
    if (!Secrets::Equal(body.Text("ticket"), expected))
        throw ApiError(ApiError::kInvalidTicket);
}

} // namespace

Request Open(World& world, std::string_view path, const Fields& body, Router::Access access)
{
    CheckTicket(world.config, path, body);
    // No sender is set here, even if the body names a user.
    if (access == Router::Access::Anyone)
        return {body};

    const UserId sender = body.Number("userId");
    if (Sessions::OwnerOf(world, body.Text("session")) != sender)
        throw ApiError(ApiError::kWrongUser, "not logged in");
    return {body, sender};
}

} // namespace Backend::Envelope
