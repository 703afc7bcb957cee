/*
 * Registers a push token for the requesting user, and hands out as JSON text what Pushes collects
 * for a token.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/push/Pushes.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

Json RegisterPushId(World& world, const Request& request)
{
    // An empty token is refused before Register is reached, so none is passed on.
    const std::string token = request.body.Object("user").Text("deviceToken");
    if (token.empty())
        throw ApiError(ApiError::kBadRequest, "the push token is empty");
    Pushes::Register(world, request.userId, token);
    return PlayerView(world, Users::Get(world, request.userId), request.body.Text("session"));
}

std::optional<std::string> CollectPushes(World& world, std::string_view token)
{
    // The result holds text whenever Collect returns; the empty optional is not used here.
    return Json(Pushes::Collect(world, token)).dump();
}

} // namespace

void AddPushRoutes(Router& router)
{
    router.Add("user/registerPushId", RegisterPushId);
    router.AddPages("push/", CollectPushes);
}

} // namespace Backend
