#include "helpcenter/content/HelpDeskModels.h"

#include <nlohmann/json.hpp>

namespace QorCenterTool {
namespace {

using Json = nlohmann::ordered_json;

/// Help-desk texts may be null; they read as empty.
QString Text(const Json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

qint64 Id(const Json& object, const char* name)
{
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? 0 : found->get<qint64>();
}

void ReadCategory(const Json& entry, CategoryModel& model)
{
    model.id = Id(entry, "id");
    model.name = Text(entry, "name");
    model.description = Text(entry, "description");
}

Json ParseObject(const QString& body)
{
    Json json = Json::parse(body.toStdString());
    if (!json.is_object())
        throw std::runtime_error("the help desk's answer is not a JSON object");
    return json;
}

template <class Model, class Read>
std::vector<Model> List(const Json& json, const char* name, Read read)
{
    std::vector<Model> list;
    const auto found = json.find(name);
    if (found == json.end() || found->is_null())
        return list;
    for (const Json& entry : found->get_ref<const Json::array_t&>()) {
        Model model;
        ReadCategory(entry, model);
        read(entry, model);
        list.push_back(std::move(model));
    }
    return list;
}

std::int32_t Count(const Json& json)
{
    const auto found = json.find("count");
    return found != json.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

} // namespace

GetCategoriesResponse ParseCategories(const QString& body)
{
    const Json json = ParseObject(body);
    return {List<CategoryModel>(json, "categories", [](const Json&, CategoryModel&) {}), Count(json)};
}

GetSectionsResponse ParseSections(const QString& body)
{
    const Json json = ParseObject(body);
    return {List<SectionModel>(
                json, "sections",
                [](const Json& entry, SectionModel& model) { model.category_id = Id(entry, "category_id"); }),
            Count(json)};
}

GetArticlesResponse ParseArticles(const QString& body)
{
    const Json json = ParseObject(body);
    return {List<ArticleModel>(json, "articles",
                               [](const Json& entry, ArticleModel& model) {
                                   model.section_id = Id(entry, "section_id");
                                   model.title = Text(entry, "title");
                                   model.body = Text(entry, "body");
                               }),
            Count(json)};
}

} // namespace QorCenterTool
