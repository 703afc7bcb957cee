/*
 * Exact paths and page prefixes live in two separate tables, so Find never gives a page and
 * ServePage never gives a route.
 */
#include "backend/wire/Router.h"

namespace Backend {

void Router::Add(const std::string& path, Handler handler, Access access)
{
    // emplace leaves an existing entry alone: of two handlers added for one path, the first stays.
    m_routes.emplace(path, Route{std::move(handler), access});
}

void Router::AddText(const std::string& path, TextHandler handler, Access access)
{
    m_routes.emplace(path, Route{std::move(handler), access});
}

void Router::AddPages(const std::string& prefix, Page page)
{
    m_pages.emplace(prefix, std::move(page));
}

const Router::Route* Router::Find(const std::string& path) const
{
    const auto found = m_routes.find(path);
    return found == m_routes.end() ? nullptr : &found->second;
}

std::optional<std::string> Router::ServePage(World& world, std::string_view path) const
{
    // The map is sorted, so of two prefixes that both match, the shorter is tried first.
    for (const auto& [prefix, page] : m_pages) {
        if (path.starts_with(prefix))
            return page(world, path.substr(prefix.size()));
    }
    return std::nullopt;
}

} // namespace Backend
