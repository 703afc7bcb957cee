/*
 * Builds the help desk's addresses from one root, downloads them and parses the bodies into lists.
 * The list getters block their thread and let download and parse errors through to the caller,
 * whereas Test returns a future.
 */
#include "helpcenter/content/ZendeskRequests.h"

#include "helpcenter/content/QorWebClient.h"
#include "helpcenter/settings/QorCenterSettings.h"

namespace QorCenterTool {
namespace {

constexpr qint64 kTestArticleId = 1;

} // namespace

ZendeskRequests::ZendeskRequests()
    : Api(QorCenterSettings::GetZendeskApiUrl())
{
}

QString ZendeskRequests::Download(const QString& address)
{
    QorWebClient client;
    return client.DownloadString(address);
}

GetCategoriesResponse ZendeskRequests::GetCategories() const
{
    return ParseCategories(Download(Api + "categories.json"));
}

GetSectionsResponse ZendeskRequests::GetSections(qint64 categoryId) const
{
    // The path is appended directly, so the root must end with a slash; category 12 gives
    // "categories/12/sections.json" after it.
    return ParseSections(Download(QString("%1categories/%2/sections.json").arg(Api).arg(categoryId)));
}

GetArticlesResponse ZendeskRequests::GetArticles(qint64 sectionId) const
{
    return ParseArticles(Download(QString("%1sections/%2/articles.json").arg(Api).arg(sectionId)));
}

std::shared_ptr<Future<QString>> ZendeskRequests::Test() const
{
    auto future = Future<QString>::Create();
    // The address is built beforehand and captured by value, so the work needs nothing from this
    // object.
    future->Process(
        [address = QString("%1articles/%2.json").arg(Api).arg(kTestArticleId)] { return Download(address); });
    return future;
}

} // namespace QorCenterTool
