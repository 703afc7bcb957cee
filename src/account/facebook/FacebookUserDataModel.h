#pragma once

#include "connector/json/Record.h"
#include "connector/users/SessionUser.h"

#include <optional>
#include <vector>

namespace Vorlex {

using TessaroConnector::OptionalText;

/// One of the maker's apps on the social network.
struct IdsForBusinessAppDataModel {
    OptionalText Category;
    OptionalText Link;
    OptionalText Name;
    OptionalText Namespace;
    OptionalText Id;

    [[nodiscard]] QString ToString() const;

    TESSARO_FIELDS(Renamed("category", Category), Renamed("link", Link), Renamed("name", Name),
                   Renamed("namespace", Namespace), Renamed("id", Id))
};

/// The user's id within one of those apps.
struct IdsForBusinessUserAppModel {
    OptionalText AppScopedUserId;
    /// None when the entry names no app.
    std::optional<IdsForBusinessAppDataModel> App;

    [[nodiscard]] QString ToString() const;

    TESSARO_FIELDS(Renamed("id", AppScopedUserId), Renamed("app", App))
};

/// The user's ids across the maker's apps.
struct IdsForBusinessModel {
    std::vector<IdsForBusinessUserAppModel> AppList;

    /// The connector's records of the ids, in the list's order; an entry without an app has no app id.
    [[nodiscard]] std::vector<TessaroConnector::FacebookIdsForBusiness> GetList() const;
    [[nodiscard]] bool HasScopedId(const OptionalText& id) const;
    [[nodiscard]] QString ToString() const;

    TESSARO_FIELDS(Renamed("data", AppList))
};

/// The social network's answer about a user with their ids for business.
struct FacebookUserDataModel {
    OptionalText UserName;
    OptionalText UserId;
    OptionalText TokenForBusiness;
    IdsForBusinessModel IdsForBusiness;

    TESSARO_FIELDS(Renamed("name", UserName), Renamed("id", UserId), Renamed("token_for_business", TokenForBusiness),
                   Renamed("ids_for_business", IdsForBusiness))
};

} // namespace Vorlex
