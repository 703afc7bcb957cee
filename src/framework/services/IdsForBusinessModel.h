#pragma once

#include "connector/json/Record.h"

namespace Framewell {

/// One of the maker's apps on the social network.
struct IdsForBusinessAppDataModel {
    TessaroConnector::OptionalText Category;
    TessaroConnector::OptionalText Link;
    TessaroConnector::OptionalText Name;
    TessaroConnector::OptionalText Namespace;
    TessaroConnector::OptionalText Id;

    TESSARO_FIELDS(Renamed("category", Category), Renamed("link", Link), Renamed("name", Name),
                   Renamed("namespace", Namespace), Renamed("id", Id))
};

/// A user's id within one app.
struct IdsForBusinessUserAppModel {
    TessaroConnector::OptionalText AppScopedUserId;
    std::optional<IdsForBusinessAppDataModel> App;

    TESSARO_FIELDS(Renamed("id", AppScopedUserId), Renamed("app", App))
};

/// A user's ids across the maker's apps.
struct IdsForBusinessModel {
    std::vector<IdsForBusinessUserAppModel> AppList;

    TESSARO_FIELDS(Renamed("data", AppList))
};

} // namespace Framewell
