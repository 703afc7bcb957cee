/*
 * Turns the social network's answer about a user's ids into log text and into the connector's
 * records. ToString() shows missing fields as empty text, while GetList() keeps them as missing.
 */
#include "account/facebook/FacebookUserDataModel.h"

namespace Vorlex {

QString IdsForBusinessAppDataModel::ToString() const
{
    // One arg() call fills all the places together, so a "%2" inside a value is not replaced in
    // turn.
    return QString("[IdsForBusinessAppDataModel: AppCategory=%1, AppLink=%2, AppName=%3, AppNamespace=%4, AppId=%5]")
        .arg(Category.value_or(""), Link.value_or(""), Name.value_or(""), Namespace.value_or(""), Id.value_or(""));
}

QString IdsForBusinessUserAppModel::ToString() const
{
    return QString("[IdsForBusinessUserAppModel: AppScopedUserId=%1, App=%2]")
        .arg(AppScopedUserId.value_or(""), App ? App->ToString() : QString());
}

std::vector<TessaroConnector::FacebookIdsForBusiness> IdsForBusinessModel::GetList() const
{
    std::vector<TessaroConnector::FacebookIdsForBusiness> list;
    for (const IdsForBusinessUserAppModel& entry : AppList)
        list.push_back({.appId = entry.App ? entry.App->Id : std::nullopt, .appScopedUserId = entry.AppScopedUserId});
    return list;
}

bool IdsForBusinessModel::HasScopedId(const OptionalText& id) const
{
    // Optionals compare equal when both are empty, so an empty id matches an entry that has no
    // scoped id.
    return std::ranges::any_of(AppList, [&](const auto& entry) { return entry.AppScopedUserId == id; });
}

QString IdsForBusinessModel::ToString() const
{
    QString list;
    // Each entry is followed by a comma, the last one too: two entries read "a,b,".
    for (const IdsForBusinessUserAppModel& entry : AppList)
        list += entry.ToString() + ',';
    return QString("[IdsForBusinessModel: AppList=%1]").arg(list);
}

} // namespace Vorlex
