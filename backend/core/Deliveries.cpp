/*
 * Recognises a repeated delivery by the digest of its key, which is stored with the first player
 * to bring it.
 */
#include "backend/core/Deliveries.h"

#include "backend/core/ApiError.h"
#include "backend/core/Secrets.h"
#include "backend/core/World.h"

namespace Backend::Deliveries {

bool IsFirst(World& world, UserId user, std::string_view key)
{
    const std::string digest = Secrets::Digest(key);
    const auto owner = world.db.Number("SELECT user_id FROM deliveries WHERE digest = ?", {digest});
    if (owner && owner != user)
        throw ApiError(ApiError::kWrongUser, "another player has had this");
    // Written within the caller's transaction if one is open, so a request that is rolled back may
    // deliver its key again.
    if (!owner)
        world.db.Run("INSERT INTO deliveries VALUES (?, ?)", {digest, user});
    return !owner;
}

} // namespace Backend::Deliveries
