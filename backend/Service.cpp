/*
 * Requests become transactions on the one world, and results become encrypted answers. `Post`
 * finds the route, decrypts and unpacks the body and hands the JSON to `Dispatch`, which opens the
 * request and runs its handler inside `Transact`. `Get` serves a page through `Transact` as well.
 * That function holds the mutex throughout, so a handler has the world, the agenda and the
 * database to itself.
 */
#include "backend/Service.h"

#include "backend/Routes.h"
#include "backend/core/ApiError.h"
#include "backend/leagues/Season.h"
#include "backend/samples/SampleOpponents.h"
#include "backend/samples/SampleTeams.h"
#include "backend/wire/Envelope.h"

#include "connector/codec/Crypto.h"
#include "connector/codec/Gzip.h"
#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// Bounds the body after unpacking, since a small gzip stream can unfold to many times its size.
constexpr std::size_t kMaxRequestSize = 1024 * 1024;

HttpAnswer Refusal(const ApiError& error)
{
    return {HttpStatus::ServerError, Json{{"message", error.what()}, {"description", error.Description()}}.dump()};
}

} // namespace

// `m_agenda` takes the member `m_report`, not the parameter, which has been moved from by then.
// This relies on the header declaring `m_report` before `m_agenda`.
Service::Service(Config config, Clock clock, FaultReport report)
    : m_clock(std::move(clock))
    , m_report(std::move(report))
    , m_world(std::move(config))
    , m_agenda(m_report)
{
    AddAccountRoutes(m_router);
    AddPeopleRoutes(m_router);
    AddSettingsRoutes(m_router, m_world);
    AddGameRoutes(m_router);
    AddGameListRoutes(m_router);
    AddTeamRoutes(m_router);
    AddTeamGameRoutes(m_router);
    AddTournamentRoutes(m_router);
    AddStatisticsRoutes(m_router);
    AddAchievementRoutes(m_router);
    AddShopRoutes(m_router);
    AddPushRoutes(m_router);
    AddHelpDeskRoutes(m_router, m_world);
    // Tasks must be defined before the first `Transact`: that call keeps overdue appointments, and
    // one whose task is unknown is dropped.
    SampleOpponents::DefineTasks(m_agenda);
    SampleTeams::DefineTasks(m_agenda);
    Season::DefineTasks(m_agenda);

    Transact([](World& world) {
        world.samples.Enrol(world);
        SampleTeams::Enrol(world);
    });
}

HttpAnswer Service::Post(const std::string& path, std::string_view ivHex, std::string_view body)
{
    const Router::Route* route = m_router.Find(path);
    if (!route)
        return {HttpStatus::NotFound};

    const std::string& key = m_world.config.sharedKey;
    std::string iv;
    std::string json;
    try {
        iv = Codec::FromHex(ivHex);
        json = Codec::Gunzip(Codec::AesDecrypt(body, key, iv), kMaxRequestSize);
    } catch (const Codec::CodecError&) {
        // A sender without the key could not read an encrypted error.
        return {HttpStatus::BadRequest};
    }

    const HttpAnswer answer = Dispatch(*route, path, json);
    // The answer goes no further than this machine, and a list of games with their boards is a hundred kilobytes.
    return {answer.status, Codec::EncodeBody(answer.body, key, iv, Codec::Packing::Stored)};
}

HttpAnswer Service::Get(std::string_view path)
{
    std::optional<std::string> page;
    Transact([&](World& world) { page = m_router.ServePage(world, path); });
    return page ? HttpAnswer{HttpStatus::Ok, std::move(*page)} : HttpAnswer{HttpStatus::NotFound};
}

void Service::Transact(const std::function<void(World&)>& work)
{
    // The mutex is not recursive, so `work` must not call `Transact` again.
    const std::scoped_lock lock(m_mutex);
    try {
        // Appointments open transactions of their own, so they are kept before this one begins,
        // and they stay done even if `work` throws.
        m_agenda.CatchUp(m_world, m_clock());
        Database::Transaction transaction(m_world.db);
        work(m_world);
        transaction.Commit();
    } catch (...) {
        // The transaction object is already destroyed here, so what is set aside does not vanish
        // with the failed work.
        m_world.damagedRecords.SetAside(m_world.db, m_world.now);
        throw;
    }
    m_world.damagedRecords.SetAside(m_world.db, m_world.now);
}

HttpAnswer Service::Dispatch(const Router::Route& route, std::string_view path, std::string_view json)
{
    // With exceptions turned off, malformed JSON gives a discarded value, which is no object
    // either. Both cases are refused before a transaction starts.
    const Json body = Json::parse(json, nullptr, false);
    if (!body.is_object())
        return Refusal(ApiError(ApiError::kBadRequest, "the body is not a JSON object"));

    try {
        std::string text;
        Transact([&](World& world) {
            const Request request = Envelope::Open(world, path, Fields(body), route.access);
            if (const auto* handler = std::get_if<Router::Handler>(&route.handler)) {
                Json answer = (*handler)(world, request);
                // `emplace` does not overwrite, so a handler that has set its own `status` keeps
                // it.
                answer.emplace("status", "OK");
                text = answer.dump();
            } else {
                text = std::get<Router::TextHandler>(route.handler)(world, request);
            }
        });
        return {HttpStatus::Ok, std::move(text)};
    } catch (const ApiError& error) {
        // A refusal goes to the sender alone. Any other exception is reported with its path and
        // text, while the sender learns only that it was an internal error.
        return Refusal(error);
    } catch (const std::exception& error) {
        m_report(std::string(path) + " failed: " + error.what());
        return Refusal(ApiError(ApiError::kInternalError));
    }
}

} // namespace Backend
