#pragma once

#include "connector/json/JsonDocument.h"
#include "connector/messages/CachedResponse.h"

namespace TessaroConnector {

/// A user as the backend describes one.
struct User : CachedResponse {
    qint64 userId = 0;
    OptionalText username; ///< As it was entered; screens show `usernameStripped`.
    OptionalText userNameForTag;
    OptionalText userNameDigitTag;      ///< Tells users of the same name apart.
    OptionalText publicClientReadState; ///< A JSON document that this user's client publishes.
    int avatarId = 0;
    OptionalText facebookId;
    bool useFacebookImage = false;
    int avatarId2 = 0;
    OptionalText applicationAvatarUrl;

    /// The name without line breaks.
    [[nodiscard]] OptionalText usernameStripped() const;
    [[nodiscard]] QString GetTag() const;
    [[nodiscard]] QString CacheIdentifier() const override;

    /// Throws `JsonError`.
    template <class T>
    [[nodiscard]] T GetPublicClientReadState() const
    {
        return FromEmbeddedJson<T>(publicClientReadState);
    }

    TESSARO_RECORD(User, CachedResponse, userId, username, userNameForTag, userNameDigitTag, publicClientReadState,
                   avatarId, facebookId, useFacebookImage, avatarId2, applicationAvatarUrl,
                   Computed<&User::usernameStripped>("usernameStripped"))
};

struct UserList : Response {
    List<std::shared_ptr<User>> user;

    TESSARO_RECORD(UserList, Response, SingleOrArray(user))
};

} // namespace TessaroConnector
