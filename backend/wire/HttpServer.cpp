#include "backend/wire/HttpServer.h"

#include "backend/Service.h"

#include "connector/codec/Wire.h"

#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>

namespace Backend {
namespace {

// The device lookup hands out credentials for a bare device id, so nothing but this machine may ask.
constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodySize = 256 * 1024;
constexpr std::size_t kThreads = 4;
/// How long a connection may take to send its whole request. The app sends it at once; one that trickles in would hold
/// a thread, and with a few of them nobody else would be answered.
constexpr std::chrono::seconds kRequestTime{3};
/// How long an answer may wait for the other side to take each part of it.
constexpr std::chrono::seconds kWriteTime{5};
constexpr std::size_t kReadBufferSize = 4096;

using SteadyClock = std::chrono::steady_clock;

/// Whether the socket becomes ready for `events` before the time is up.
bool Await(socket_t socket, short events, SteadyClock::time_point until)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

/// A connection whose request must have come whole by a deadline, however slowly it trickles in.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, SteadyClock::time_point readDeadline)
        : m_socket(socket)
        , m_readDeadline(readDeadline)
    {
    }

    bool is_readable() const override { return m_read < m_buffered || Await(m_socket, POLLIN, m_readDeadline); }

    bool is_writable() const override { return Await(m_socket, POLLOUT, SteadyClock::now() + kWriteTime); }

    ssize_t read(char* data, std::size_t size) override
    {
        if (m_read == m_buffered) {
            if (!is_readable())
                return -1;
            const ssize_t received = Retried([&] { return ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0); });
            if (received <= 0)
                return received;
            m_read = 0;
            m_buffered = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, m_buffered - m_read);
        std::copy_n(m_buffer.data() + m_read, taken, data);
        m_read += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        if (!is_writable())
            return -1;
        return Retried([&] { return ::send(m_socket, data, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    template <typename Call>
    static ssize_t Retried(Call call)
    {
        ssize_t result = 0;
        while ((result = call()) < 0 && errno == EINTR) { }
        return result;
    }

    void Address(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0
            || !::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    socket_t m_socket;
    SteadyClock::time_point m_readDeadline;
    std::array<char, kReadBufferSize> m_buffer{};
    std::size_t m_read = 0;
    std::size_t m_buffered = 0;
};

/// The library's server, with one request a connection that must come whole in time.
class DeadlineServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override
    {
        DeadlineStream stream(socket, SteadyClock::now() + kRequestTime);
        bool closed = false;
        const bool answered = process_request(stream, true, closed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return answered;
    }
};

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
    // An idle connection would hold a thread, and hold up the shutdown: each connection carries one request
    // (`DeadlineServer`).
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
    : m_server(std::make_unique<DeadlineServer>())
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
