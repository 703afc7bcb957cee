/*
 * Keeps a queue of changed groups for each device in the database. Send adds a row for each device
 * registered to the player, and Collect hands a device its rows and deletes them. Both Register
 * and Collect find a device by the digest of its push token, so the token itself goes into neither
 * table.
 */
#include "backend/push/Pushes.h"

#include "backend/core/Secrets.h"
#include "backend/core/World.h"

namespace Backend::Pushes {

void Register(World& world, UserId user, std::string_view token)
{
    const std::string digest = Secrets::Digest(token);
    world.db.Run("REPLACE INTO push_tokens VALUES (?, ?)", {digest, user});
    // The app has just logged in and reads everything afresh.
    world.db.Run("DELETE FROM pushes WHERE digest = ?", {digest});
}

void Send(World& world, UserId user, std::string_view group)
{
    // A player with no registered device matches no row here, so nothing is queued.
    world.db.Run("INSERT OR IGNORE INTO pushes SELECT digest, ? FROM push_tokens WHERE user_id = ?", {group, user});
}

std::vector<std::string> Collect(World& world, std::string_view token)
{
    const std::string digest = Secrets::Digest(token);
    std::vector<std::string> groups;
    for (const auto& row : world.db.Run("SELECT push_group FROM pushes WHERE digest = ? ORDER BY rowid", {digest}))
        groups.push_back(row.Text(0));
    world.db.Run("DELETE FROM pushes WHERE digest = ?", {digest});
    return groups;
}

} // namespace Backend::Pushes
