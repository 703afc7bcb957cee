#pragma once

#include "helpcenter/content/HelpDeskModels.h"
#include "helpcenter/core/Future.h"

namespace QorCenterTool {

/// The addresses and answers of the help-desk service. Its downloads block, so they run on pool threads.
class ZendeskRequests {
public:
    ZendeskRequests();

    [[nodiscard]] GetCategoriesResponse GetCategories() const;
    [[nodiscard]] GetSectionsResponse GetSections(qint64 categoryId) const;
    [[nodiscard]] GetArticlesResponse GetArticles(qint64 sectionId) const;

    /// The raw text of one article, for trying an account out.
    [[nodiscard]] std::shared_ptr<Future<QString>> Test() const;

    /// Fixed when the object is made.
    const QString Api;

private:
    [[nodiscard]] static QString Download(const QString& address);
};

} // namespace QorCenterTool
