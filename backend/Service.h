#pragma once

#include "backend/core/Agenda.h"
#include "backend/core/World.h"
#include "backend/wire/Http.h"
#include "backend/wire/Router.h"

#include <mutex>

namespace Backend {

/// The backend without its socket. It takes one request at a time, from any thread, each in one transaction.
class Service {
public:
    /// Throws when the database or a table cannot be used.
    Service(Config config, Clock clock, FaultReport report = LogFault);

    /// Answers an encrypted request. `ivHex` is the header that carries its initialisation vector.
    [[nodiscard]] HttpAnswer Post(const std::string& path, std::string_view ivHex, std::string_view body);
    [[nodiscard]] HttpAnswer Get(std::string_view path);

    /// Brings the world up to the clock's time and runs `work` on it. Nothing is changed if that throws, but for the
    /// damaged records that it found, which are set aside all the same.
    void Transact(const std::function<void(World&)>& work);

private:
    [[nodiscard]] HttpAnswer Dispatch(const Router::Route& route, std::string_view path, std::string_view json);

    Clock m_clock;
    FaultReport m_report;
    std::mutex m_mutex;
    World m_world;
    Router m_router;
    Agenda m_agenda;
};

} // namespace Backend
