/*
 * Each account is stored as a JSON document, with its id, name, address and social id repeated in
 * columns. Searches go by the columns but load the user from the document, so `Save` must write
 * both together. Searches for a single user return nothing when none fits; only `Get` turns that
 * into a refusal.
 */
#include "backend/accounts/Users.h"

#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/Stored.h"
#include "backend/core/World.h"

namespace Backend {

/// Levels count from 1, and experience from 0.
void HoldStored(User& user)
{
    // Lifts stored values to their lower bound: a level of -3 becomes 1, and a level of 7 stays.
    user.experience = std::max(user.experience, 0);
    user.level = std::max(user.level, 1);
}

// `Save` writes the document from this list, so a new field of `User` has to be entered here to be
// kept.
VORLEX_STORED_RECORD_WITH_DEFAULT(User, id, name, email, socialId, sealedPassword, mailedPasswordDigest,
                                  socialTokenDigest, avatarId, useSocialImage, experience, level, payer, inventory,
                                  friends, blocked)

/// Others' requests read an account: that of an opponent, of a team mate or of a sample player.
template <>
inline constexpr Shelf kShelf<User>{
    .table = "users",
    .columns = "json_object('id', id, 'name', name, 'email', email, 'socialId', social_id)",
};

std::optional<User> Users::Find(World& world, UserId id)
{
    return LoadOne<User>(world, "SELECT doc FROM users WHERE id = ?", {id});
}

User Users::Get(World& world, UserId id)
{
    auto user = Find(world, id);
    if (!user)
        throw ApiError(ApiError::kUserNotFound);
    return std::move(*user);
}

// A comparison yields 1 or 0, so descending order puts the exact spelling first. With `ann` as id
// 3 and `Ann` as id 5, asking for `Ann` finds 5, while `ANN` matches neither exactly and finds the
// lower id, 3.
std::optional<User> Users::FindByName(World& world, std::string_view name)
{
    // An older store may hold two names that only this rule makes one: the one written as asked comes first.
    return LoadOne<User>(world,
                         "SELECT doc FROM users WHERE caseless(name) = caseless(?1) "
                         "ORDER BY name = ?1 COLLATE BINARY DESC, id LIMIT 1",
                         {name});
}

std::optional<User> Users::FindNamesake(World& world, std::string_view name, UserId except)
{
    // Several names may look alike, and no order is set among them, so callers should rely only on
    // whether there is a namesake.
    return LoadOne<User>(world, "SELECT doc FROM users WHERE lookalike(name, ?1) AND id != ?2 LIMIT 1", {name, except});
}

std::optional<User> Users::FindBySocialId(World& world, std::string_view socialId)
{
    // Accounts without a social id store an empty one. Without the second condition, an empty
    // search would find one of them.
    return LoadOne<User>(world, "SELECT doc FROM users WHERE social_id = ?1 AND ?1 != ''", {socialId});
}

std::vector<User> Users::WithEmail(World& world, std::string_view email)
{
    return LoadAll<User>(world, "SELECT doc FROM users WHERE email = ?1 AND ?1 != ''", {email});
}

bool Users::AreEstranged(World& world, UserId one, UserId other)
{
    // Throws when a user it has to read is missing. The second is not read if the first has
    // already blocked them.
    return Get(world, one).blocked.contains(other) || Get(world, other).blocked.contains(one);
}

UserId Users::NextPersonId(World& world)
{
    // The maximum of an empty table is null, which counts as 0. While only sample players exist,
    // the result is 1001; after a highest id of 1500 it is 1501.
    return std::max(world.db.Number("SELECT max(id) FROM users").value_or(0) + 1, kFirstPersonId);
}

void Users::Save(World& world, const User& user)
{
    // One statement serves new and known users: if the id is already there, its row is updated in
    // place.
    world.db.Run("INSERT INTO users VALUES (?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT (id) DO UPDATE SET name = ?2, email = ?3, social_id = ?4, doc = ?5",
                 {user.id, user.name, user.email, user.socialId, Json(user).dump()});
}

} // namespace Backend
