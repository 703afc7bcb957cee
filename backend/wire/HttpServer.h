#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace httplib {
class ThreadPool;
}

namespace Backend {

class Intake;
class Service;

/// Serves a `Service` on the loopback interface for as long as it lives: `Intake` gathers each request, and four
/// threads answer those that have come whole.
class HttpServer {
public:
    /// What a bad network makes of a request: a bare 500 in place of the answer, or an answer cut off after the work
    /// was done.
    enum class Mishap { None, Fail, Drop };
    /// Asked on the server's thread before each request, by a test that plays a bad network; it may take its time.
    using Gate = std::function<Mishap(std::string_view path)>;

    /// Accepts connections when it returns. Port 0 takes any free one. Throws when the port is taken.
    HttpServer(Service& service, int port, Gate gate = {});
    ~HttpServer();

    [[nodiscard]] int Port() const;

private:
    class Responder;

    std::unique_ptr<Responder> m_server;
    std::unique_ptr<httplib::ThreadPool> m_workers;
    std::unique_ptr<Intake> m_intake;
};

} // namespace Backend
