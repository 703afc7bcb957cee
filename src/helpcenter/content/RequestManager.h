#pragma once

#include "helpcenter/content/MemoryPersistence.h"
#include "helpcenter/content/ZendeskRequests.h"

namespace QorCenterTool {

/// The one way to the help desk's lists: each is downloaded on a pool thread once, then served from memory, always
/// through a future that completes in a later frame.
class RequestManager {
public:
    /// Made on first use, which fixes the help desk's root for the run.
    static RequestManager& Instance();

    [[nodiscard]] std::shared_ptr<Future<GetCategoriesResponse>> GetCategories();
    [[nodiscard]] std::shared_ptr<Future<GetSectionsResponse>> GetSections(qint64 categoryId);
    [[nodiscard]] std::shared_ptr<Future<GetArticlesResponse>> GetArticles(qint64 sectionId);

    /// Shared with the pool threads, which may outlive the run.
    const std::shared_ptr<MemoryPersistence> _memoryPersistence = std::make_shared<MemoryPersistence>();
    const std::shared_ptr<const ZendeskRequests> _zendeskRequests = std::make_shared<ZendeskRequests>();

private:
    template <class T, class Download>
    std::shared_ptr<Future<T>> Request(const QString& key, Download download);
};

} // namespace QorCenterTool
