#pragma once

#include "backend/core/Types.h"

#include <set>
#include <string>

namespace Backend {

/// An account, a person's or a sample player's.
struct User {
    UserId id = 0;
    std::string name;
    std::string email;
    std::string socialId;

    // Credentials; see `Secrets`. A sample player has none.
    std::string sealedPassword;
    std::string mailedPasswordDigest; ///< Of the hash of the password in the last reset mail, until that is used.
    std::string socialTokenDigest;

    int avatarId = 0;
    bool useSocialImage = false;
    int experience = 0;
    int level = 1;
    bool payer = false;
    std::set<std::string> inventory;
    std::set<UserId> friends;
    std::set<UserId> blocked;
};

} // namespace Backend
