/*
 * A login token leaves here once, in the return value of `Start`; the tables hold only digests.
 * Each lookup therefore digests the token or device id it is given and searches for the result.
 */
#include "backend/accounts/Sessions.h"

#include "backend/core/Secrets.h"
#include "backend/core/World.h"

namespace Backend::Sessions {
namespace {

constexpr std::size_t kTokenBytes = 20;
// Every launch logs in anew and none logs out.
constexpr int kSessionsPerPlayer = 20;

} // namespace

std::string Start(World& world, UserId user, std::string_view deviceId)
{
    std::string token = Secrets::NewToken(kTokenBytes);
    world.db.Run("INSERT INTO sessions VALUES (?, ?)", {Secrets::Digest(token), user});
    // Keeps the newest twenty by skipping them: with 21 sessions, the offset passes over 20 and
    // the oldest goes. SQLite takes an `OFFSET` only after a `LIMIT`, and -1 means no limit.
    world.db.Run("DELETE FROM sessions WHERE rowid IN "
                 "(SELECT rowid FROM sessions WHERE user_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                 {user, kSessionsPerPlayer});
    // Without this test, all senders that give no device id would share one entry.
    if (!deviceId.empty())
        world.db.Run("REPLACE INTO devices VALUES (?, ?)", {Secrets::Digest(deviceId), user});
    return token;
}

void EndAllBut(World& world, UserId user, std::string_view token)
{
    world.db.Run("DELETE FROM sessions WHERE user_id = ? AND digest != ?", {user, Secrets::Digest(token)});
}

std::optional<UserId> OwnerOf(World& world, std::string_view token)
{
    return world.db.Number("SELECT user_id FROM sessions WHERE digest = ?", {Secrets::Digest(token)});
}

std::optional<UserId> LastUserOf(World& world, std::string_view deviceId)
{
    return world.db.Number("SELECT user_id FROM devices WHERE digest = ?", {Secrets::Digest(deviceId)});
}

} // namespace Backend::Sessions
