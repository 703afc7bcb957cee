#pragma once

#include "connector/users/User.h"
#include "gameserver/model/teams/TeamDetails.h"
#include "gameserver/model/users/UserProgress.h"
#include "gameserver/model/users/VorlexSessionUser.h"

namespace Vantorra {

/// A player as others see them.
struct VorlexUser : TessaroConnector::User {
    int ranking = 0;
    std::optional<UserProgress> userProgress;
    std::optional<TeamDetails> teamDetails;

    /// A user of whom only the id is known, as requests name one.
    [[nodiscard]] static std::shared_ptr<VorlexUser> WithId(qint64 id)
    {
        auto user = std::make_shared<VorlexUser>();
        user->userId = id;
        return user;
    }

    /// The player with their name, avatar and level, for a game or a list that the server has yet to answer.
    [[nodiscard]] static std::shared_ptr<VorlexUser> LikenessOf(const VorlexSessionUser& player)
    {
        auto user = WithId(player.userId);
        user->username = player.username;
        user->avatarId = player.avatarId;
        user->useFacebookImage = player.useFacebookImage;
        user->userProgress = player.userProgress;
        return user;
    }

    [[nodiscard]] int GetLevel() const { return userProgress ? userProgress->userExperienceLevel : 1; }

    TESSARO_RECORD(VorlexUser, User, ranking, userProgress, teamDetails)
};

/// The friends in one board language, or the players found by their social-network ids.
struct VorlexUserList : CachedResponse {
    int Language = 0; ///< Set by the client; it names the cache entry.
    List<std::shared_ptr<VorlexUser>> users;
    List<std::shared_ptr<VorlexUser>> user; ///< Some answers use this name instead.

    [[nodiscard]] QString CacheIdentifier() const override { return QString::number(Language); }

    TESSARO_RECORD(VorlexUserList, CachedResponse, SingleOrArray(users), SingleOrArray(user))
};

} // namespace Vantorra
