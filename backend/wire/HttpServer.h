#pragma once

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace Backend {

class Service;

/// Serves a `Service` on the loopback interface for as long as it lives.
class HttpServer {
public:
    /// Accepts connections when it returns. Port 0 takes any free one. Throws when the port is taken.
    HttpServer(Service& service, int port);
    ~HttpServer();

    [[nodiscard]] int Port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    std::jthread m_listener;
};

} // namespace Backend
