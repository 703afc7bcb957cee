#pragma once

#include "connector/users/Item.h"
#include "connector/users/User.h"

namespace TessaroConnector {

/// A user's id as one of the maker's apps sees it on the social network.
struct FacebookIdsForBusiness {
    OptionalText appId;
    OptionalText appScopedUserId;

    TESSARO_FIELDS(appId, appScopedUserId)
};

/// The group that a user is in for one A/B test.
struct ABTest {
    OptionalText data;
    OptionalText group;
    OptionalText name;

    TESSARO_FIELDS(data, group, name)
};

/// The logged-in user as logins return it, and the carrier of credentials in the account requests.
struct SessionUser : User {
    OptionalText password; ///< The hash, never the password itself.
    OptionalText email;
    OptionalText session;
    OptionalText deviceId;
    OptionalText facebookAccessToken;
    OptionalText facebookTokenForBusiness;
    OptionalText facebookName;
    OptionalText sex;
    OptionalText locale;
    OptionalText deviceToken; ///< The push registration.
    OptionalText firebaseToken;
    bool payer = false;
    List<FacebookIdsForBusiness> facebookIdsForBusiness;
    List<int> applications;
    List<ABTest> abTests;
    List<Item> inventory;

    TESSARO_RECORD(SessionUser, User, password, email, session, deviceId, facebookAccessToken, facebookTokenForBusiness,
                   facebookName, sex, locale, deviceToken, firebaseToken, payer, SingleOrArray(facebookIdsForBusiness),
                   SingleOrArray(applications), SingleOrArray(abTests), SingleOrArray(inventory))
};

} // namespace TessaroConnector
