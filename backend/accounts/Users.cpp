#include "backend/accounts/Users.h"

#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/Stored.h"
#include "backend/core/World.h"

namespace Backend {

void to_json(Json& json, const User& user)
{
    json = {{"id", user.id},
            {"name", user.name},
            {"email", user.email},
            {"socialId", user.socialId},
            {"sealedPassword", user.sealedPassword},
            {"mailedPasswordDigest", user.mailedPasswordDigest},
            {"socialTokenDigest", user.socialTokenDigest},
            {"avatarId", user.avatarId},
            {"useSocialImage", user.useSocialImage},
            {"experience", user.experience},
            {"level", user.level},
            {"payer", user.payer},
            {"inventory", user.inventory},
            {"friends", user.friends},
            {"blocked", user.blocked}};
}

/// A member that the record lacks takes its default. Levels count from 1, and experience from 0.
void from_json(const Json& json, User& user)
{
    const User defaults;
    user.id = Stored::Whole<UserId>(json.at("id"));
    Stored::Read(json, "name", user.name, defaults.name);
    Stored::Read(json, "email", user.email, defaults.email);
    Stored::Read(json, "socialId", user.socialId, defaults.socialId);
    Stored::Read(json, "sealedPassword", user.sealedPassword, defaults.sealedPassword);
    Stored::Read(json, "mailedPasswordDigest", user.mailedPasswordDigest, defaults.mailedPasswordDigest);
    Stored::Read(json, "socialTokenDigest", user.socialTokenDigest, defaults.socialTokenDigest);
    Stored::Read(json, "avatarId", user.avatarId, defaults.avatarId);
    Stored::Read(json, "useSocialImage", user.useSocialImage, defaults.useSocialImage);
    Stored::Read(json, "experience", user.experience, defaults.experience);
    Stored::Read(json, "level", user.level, defaults.level);
    Stored::Read(json, "payer", user.payer, defaults.payer);
    Stored::Read(json, "inventory", user.inventory, defaults.inventory);
    Stored::Read(json, "friends", user.friends, defaults.friends);
    Stored::Read(json, "blocked", user.blocked, defaults.blocked);
    user.experience = std::max(user.experience, 0);
    user.level = std::max(user.level, 1);
}

std::optional<User> Users::Find(World& world, UserId id)
{
    return LoadOne<User>(world.db, "SELECT doc FROM users WHERE id = ?", {id});
}

User Users::Get(World& world, UserId id)
{
    auto user = Find(world, id);
    if (!user)
        throw ApiError(ApiError::kUserNotFound);
    return std::move(*user);
}

std::optional<User> Users::FindByName(World& world, std::string_view name)
{
    // An older store may hold two names that only this rule makes one: the one written as asked comes first.
    return LoadOne<User>(world.db,
                         "SELECT doc FROM users WHERE caseless(name) = caseless(?1) "
                         "ORDER BY name = ?1 COLLATE BINARY DESC, id LIMIT 1",
                         {name});
}

std::optional<User> Users::FindBySocialId(World& world, std::string_view socialId)
{
    return LoadOne<User>(world.db, "SELECT doc FROM users WHERE social_id = ?1 AND ?1 != ''", {socialId});
}

std::vector<User> Users::WithEmail(World& world, std::string_view email)
{
    return LoadAll<User>(world.db, "SELECT doc FROM users WHERE email = ?1 AND ?1 != ''", {email});
}

bool Users::AreEstranged(World& world, UserId one, UserId other)
{
    return Get(world, one).blocked.contains(other) || Get(world, other).blocked.contains(one);
}

UserId Users::NextPersonId(World& world)
{
    return std::max(world.db.Number("SELECT max(id) FROM users").value_or(0) + 1, kFirstPersonId);
}

void Users::Save(World& world, const User& user)
{
    world.db.Run("INSERT INTO users VALUES (?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT (id) DO UPDATE SET name = ?2, email = ?3, social_id = ?4, doc = ?5",
                 {user.id, user.name, user.email, user.socialId, Json(user).dump()});
}

} // namespace Backend
