#pragma once

#include <QString>

#include <vector>

namespace QorCenterTool {

/// One entry of the help desk; sections and articles add to it.
struct CategoryModel {
    qint64 id = 0;
    QString name;
    QString description;
};

struct SectionModel : CategoryModel {
    qint64 category_id = 0;
};

struct ArticleModel : CategoryModel {
    qint64 section_id = 0;
    QString title;
    /// HTML as delivered, converted to the help center's text before it is kept.
    QString body;
};

struct GetCategoriesResponse {
    std::vector<CategoryModel> categories;
    std::int32_t count = 0;
};

struct GetSectionsResponse {
    std::vector<SectionModel> sections;
    std::int32_t count = 0;
};

struct GetArticlesResponse {
    std::vector<ArticleModel> articles;
    std::int32_t count = 0;
};

/// Each throws on a body that is not JSON or whose members have the wrong types. A missing list reads as empty.
[[nodiscard]] GetCategoriesResponse ParseCategories(const QString& body);
[[nodiscard]] GetSectionsResponse ParseSections(const QString& body);
[[nodiscard]] GetArticlesResponse ParseArticles(const QString& body);

} // namespace QorCenterTool
