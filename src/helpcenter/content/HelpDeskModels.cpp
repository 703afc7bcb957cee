#include "helpcenter/content/HelpDeskModels.h"

#include "connector/json/JsonReader.h"
#include "framework/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace QorCenterTool {
namespace {

using TessaroConnector::Json;

/// Help-desk texts may be null; they read as empty.
QString Text(const Json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

/// Reads an id, 0 when it is missing or null. Returns false for a number that is no whole number within 64 bits, which
/// is no id. A value that is not a number is read as the JSON library reads it, which throws for a text, list or
/// object.
bool ReadId(const Json& object, const char* name, qint64& id)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        id = 0;
        return true;
    }
    if (!found->is_number()) {
        id = found->get<qint64>();
        return true;
    }
    const auto number = TessaroConnector::WholeNumber(*found);
    id = number.value_or(0);
    return number.has_value();
}

bool ReadCategory(const Json& entry, CategoryModel& model)
{
    model.name = Text(entry, "name");
    model.description = Text(entry, "description");
    return ReadId(entry, "id", model.id);
}

Json ParseObject(const QString& body)
{
    Json json = Json::parse(body.toStdString());
    if (!json.is_object())
        throw std::runtime_error("the help desk's answer is not a JSON object");
    return json;
}

/// The entries of the list; `read` reads what a kind adds and returns false when an id of it is none. An entry with an
/// id that is none is left out.
template <class Model, class Read>
std::vector<Model> List(const Json& json, const char* name, Read read)
{
    std::vector<Model> list;
    const auto found = json.find(name);
    if (found == json.end() || found->is_null())
        return list;
    for (const Json& entry : found->get_ref<const Json::array_t&>()) {
        Model model;
        const bool hasIds = ReadCategory(entry, model);
        if (read(entry, model) && hasIds)
            list.push_back(std::move(model));
    }
    return list;
}

std::int32_t Count(const Json& json)
{
    const auto found = json.find("count");
    const auto number =
        found != json.end() && found->is_number_integer() ? TessaroConnector::WholeNumber(*found) : std::nullopt;
    return number ? Framewell::Numbers::ClampedTo<std::int32_t>(*number) : 0;
}

} // namespace

GetCategoriesResponse ParseCategories(const QString& body)
{
    const Json json = ParseObject(body);
    return {List<CategoryModel>(json, "categories", [](const Json&, CategoryModel&) { return true; }), Count(json)};
}

GetSectionsResponse ParseSections(const QString& body)
{
    const Json json = ParseObject(body);
    return {List<SectionModel>(
                json, "sections",
                [](const Json& entry, SectionModel& model) { return ReadId(entry, "category_id", model.category_id); }),
            Count(json)};
}

GetArticlesResponse ParseArticles(const QString& body)
{
    const Json json = ParseObject(body);
    return {List<ArticleModel>(json, "articles",
                               [](const Json& entry, ArticleModel& model) {
                                   model.title = Text(entry, "title");
                                   model.body = Text(entry, "body");
                                   return ReadId(entry, "section_id", model.section_id);
                               }),
            Count(json)};
}

} // namespace QorCenterTool
