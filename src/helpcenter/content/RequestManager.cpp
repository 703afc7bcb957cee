/*
 * Answers requests for the help desk's lists through futures, from memory where possible. The
 * public getters each choose a key and a download; Request checks the store and either reads from
 * it or downloads and then fills it.
 */
#include "helpcenter/content/RequestManager.h"

#include "helpcenter/text/StringExtension.h"
#include "platform/engine/PerRun.h"

namespace QorCenterTool {
namespace {

Engine::PerRun<RequestManager> s_instance;

} // namespace

RequestManager& RequestManager::Instance()
{
    return *s_instance;
}

// Each key must belong to one answer type, because the store returns a value just for the exact
// type that was put in. The prefixes ensure this: section 12's articles are "Articles12", category
// 12's sections "Sections12".
template <class T, class Download>
std::shared_ptr<Future<T>> RequestManager::Request(const QString& key, Download download)
{
    auto future = Future<T>::Create();
    if (_memoryPersistence->Contains(key)) {
        future->Process([store = _memoryPersistence, key] { return store->Get<T>(key, T{}); });
        return future;
    }
    // The work captures shared pointers rather than this, so it does not depend on the manager's
    // lifetime.
    future->Process([store = _memoryPersistence, key, download = std::move(download)] {
        // If the download throws, Put is not reached, so a failure is not remembered and a later
        // request tries again.
        T answer = download();
        store->Put(key, answer);
        return answer;
    });
    return future;
}

std::shared_ptr<Future<GetCategoriesResponse>> RequestManager::GetCategories()
{
    return Request<GetCategoriesResponse>("Categories",
                                          [client = _zendeskRequests] { return client->GetCategories(); });
}

std::shared_ptr<Future<GetSectionsResponse>> RequestManager::GetSections(qint64 categoryId)
{
    return Request<GetSectionsResponse>(
        "Sections" + QString::number(categoryId),
        [client = _zendeskRequests, categoryId] { return client->GetSections(categoryId); });
}

std::shared_ptr<Future<GetArticlesResponse>> RequestManager::GetArticles(qint64 sectionId)
{
    return Request<GetArticlesResponse>("Articles" + QString::number(sectionId),
                                        [client = _zendeskRequests, sectionId] {
                                            GetArticlesResponse answer = client->GetArticles(sectionId);
                                            // Converting inside the download means the stored
                                            // answer is already converted, and reading it again
                                            // repeats no work.
                                            for (ArticleModel& article : answer.articles)
                                                article.body = StringExtension::ConvertHtmlTags(article.body);
                                            return answer;
                                        });
}

} // namespace QorCenterTool
