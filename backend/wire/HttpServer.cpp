#include "backend/wire/HttpServer.h"

#include "backend/Service.h"

#include "connector/codec/Wire.h"

#include <httplib.h>

#include <optional>

namespace Backend {
namespace {

// The device lookup hands out credentials for a bare device id, so nothing but this machine may ask.
constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodySize = 256 * 1024;
constexpr std::size_t kThreads = 4;

void Send(const HttpAnswer& answer, const char* contentType, httplib::Response& response)
{
    response.status = static_cast<int>(answer.status);
    response.set_content(answer.body, contentType);
}

/// Answers through the gate, if there is one.
void Pass(const HttpServer::Gate& gate, const std::string& path, httplib::Response& response,
          const std::function<void()>& answer)
{
    const HttpServer::Mishap mishap = gate ? gate(path) : HttpServer::Mishap::None;
    if (mishap == HttpServer::Mishap::Fail) {
        response.status = static_cast<int>(HttpStatus::ServerError);
        return;
    }
    answer();
    if (mishap == HttpServer::Mishap::Drop) {
        // The headers promise a body that never comes, and the connection closes.
        const std::size_t length = response.body.size() + 1;
        response.set_content_provider(length, "application/octet-stream",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }
}

/// The body, or nothing when it is too large.
std::optional<std::string> ReadBody(const httplib::ContentReader& read)
{
    // The library's own limit holds only for a body that announces its length.
    std::string body;
    const bool whole = read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= kMaxBodySize;
    });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

HttpAnswer AnswerPost(Service& service, const httplib::Request& request, const std::optional<std::string>& body)
{
    if (request.is_multipart_form_data())
        return {HttpStatus::BadRequest};
    if (!body)
        return {HttpStatus::PayloadTooLarge};
    return service.Post(request.path.substr(1), request.get_header_value(Codec::kIvHeader), *body);
}

void Configure(httplib::Server& server)
{
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_payload_max_length(kMaxBodySize);
    server.set_tcp_nodelay(true);
    // An idle connection would hold a thread, and hold up the shutdown.
    server.set_keep_alive_max_count(1);
    // The library's default is SO_REUSEPORT, under which a second backend would silently share the port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

int Bind(httplib::Server& server, int port)
{
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": it is taken or not allowed");
    return bound;
}

} // namespace

HttpServer::HttpServer(Service& service, int port, Gate gate)
    : m_server(std::make_unique<httplib::Server>())
{
    Configure(*m_server);
    m_server->Post("/.*", [&service, gate](const auto& request, auto& response, const httplib::ContentReader& read) {
        // Read whole before anything is answered: a socket closed on unread data is reset, and the answer lost.
        const auto body = request.is_multipart_form_data() ? std::nullopt : ReadBody(read);
        Pass(gate, request.path, response,
             [&] { Send(AnswerPost(service, request, body), "application/octet-stream", response); });
    });
    m_server->Get("/.*", [&service, gate](const httplib::Request& request, httplib::Response& response) {
        Pass(gate, request.path, response,
             [&] { Send(service.Get(request.path.substr(1)), "application/json", response); });
    });

    m_port = Bind(*m_server, port);
    m_listener = std::jthread([this] { m_server->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!m_server->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    m_server->stop();
}

} // namespace Backend
