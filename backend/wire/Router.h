#pragma once

#include "backend/core/Types.h"
#include "backend/wire/Fields.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Backend {

/// A request whose ticket and, where its route needs one, login token have been checked.
struct Request {
    Fields body;
    UserId userId = 0; ///< The sender; 0 on a route that needs no login.
};

/// The table of everything that the backend answers. Paths are as they travel, without a leading slash.
class Router {
public:
    /// Returns the answer, to which the status "OK" is added unless it has one, or throws `ApiError`.
    using Handler = std::function<Json(World& world, const Request& request)>;
    /// Returns the JSON text of the whole answer, status included, for one that is quicker put together as text.
    using TextHandler = std::function<std::string(World& world, const Request& request)>;
    /// Gets what follows its prefix in the path, and returns the JSON text of the page, or none for "not found".
    using Page = std::function<std::optional<std::string>(World& world, std::string_view rest)>;

    enum class Access { Player, Anyone };

    struct Route {
        std::variant<Handler, TextHandler> handler;
        Access access;
    };

    /// A signed and encrypted POST.
    void Add(const std::string& path, Handler handler, Access access = Access::Player);
    void AddText(const std::string& path, TextHandler handler, Access access = Access::Player);
    /// A plain GET of any path that begins with `prefix`.
    void AddPages(const std::string& prefix, Page page);

    /// Null for an unknown path.
    [[nodiscard]] const Route* Find(const std::string& path) const;
    [[nodiscard]] std::optional<std::string> ServePage(World& world, std::string_view path) const;

private:
    std::map<std::string, Route> m_routes;
    std::map<std::string, Page> m_pages;
};

} // namespace Backend
