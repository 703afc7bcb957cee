/*
 * Serves the help center from one JSON table that nests articles in sections and sections in
 * categories. ServeHelp matches the path to one of three listings; each walks down from the
 * categories, flattens what it finds with Entry and wraps it with List. An unknown path or id
 * gives no text at all, while a known parent without children gives an empty list.
 */
#include "backend/Routes.h"

#include "backend/core/World.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace Backend {
namespace {

constexpr auto kLocale = "en-us/";

/// The entry without its children, as the help desk lists it.
Json Entry(const Json& entry, const char* parentMember = nullptr, std::int64_t parentId = 0)
{
    Json listed = Json::object();
    for (const auto& [key, value] : entry.items()) {
        // Arrays are the nested children, so a category loses its `sections` and a section its
        // `articles`; they are listed by requests of their own.
        if (!value.is_array())
            listed[key] = value;
    }
    // The nesting that told the parent is lost in a flat list, so its id is written into the
    // entry.
    if (parentMember)
        listed[parentMember] = parentId;
    return listed;
}

Json List(const char* member, Json entries)
{
    // Counted first, because the entries are moved away in the next statement. Everything goes on
    // a single page.
    const auto count = entries.size();
    return Json{{member, std::move(entries)}, {"count", count}, {"page", 1}, {"page_count", 1}};
}

std::optional<std::string> Categories(const Json& help)
{
    Json categories = Json::array();
    for (const Json& category : help["categories"])
        categories.push_back(Entry(category));
    return List("categories", std::move(categories)).dump();
}

std::optional<std::string> Sections(const Json& help, std::int64_t categoryId)
{
    for (const Json& category : help["categories"]) {
        if (category["id"] != categoryId)
            continue;
        Json sections = Json::array();
        for (const Json& section : category["sections"])
            sections.push_back(Entry(section, "category_id", categoryId));
        return List("sections", std::move(sections)).dump();
    }
    return std::nullopt;
}

std::optional<std::string> Articles(const Json& help, std::int64_t sectionId)
{
    for (const Json& category : help["categories"]) {
        for (const Json& section : category["sections"]) {
            if (section["id"] != sectionId)
                continue;
            Json articles = Json::array();
            for (const Json& article : section["articles"]) {
                Json listed = Entry(article, "section_id", sectionId);
                // The title is given under both names, as Entry has already copied `title`.
                listed["name"] = article["title"];
                listed["locale"] = "en-us";
                articles.push_back(std::move(listed));
            }
            return List("articles", std::move(articles)).dump();
        }
    }
    return std::nullopt;
}

/// The help center's read-only pages: categories.json, categories/<id>/sections.json, sections/<id>/articles.json.
std::optional<std::string> ServeHelp(const Json& help, std::string_view rest)
{
    if (!rest.starts_with(kLocale))
        return std::nullopt;
    // The match refers into this string, so it has to outlive `match`. For
    // "en-us/categories/7/sections.json" it is "categories/7/sections.json".
    const std::string path(rest.substr(std::string_view(kLocale).size()));
    // At most 18 digits, so that `stoll` below cannot overflow. Being static, the patterns are
    // compiled once.
    static const std::regex sections(R"(categories/([1-9][0-9]{0,17})/sections\.json)");
    static const std::regex articles(R"(sections/([1-9][0-9]{0,17})/articles\.json)");
    std::smatch match;
    if (path == "categories.json")
        return Categories(help);
    if (std::regex_match(path, match, sections))
        return Sections(help, std::stoll(match[1].str()));
    if (std::regex_match(path, match, articles))
        return Articles(help, std::stoll(match[1].str()));
    return std::nullopt;
}

} // namespace

void AddHelpDeskRoutes(Router& router, const World& world)
{
    // The table is fetched once, when the route is added, and the handler keeps it by value.
    router.AddPages("api/v2/help_center/", [help = world.Table("help-center.json")](World&, std::string_view rest) {
        return ServeHelp(help, rest);
    });
}

} // namespace Backend
