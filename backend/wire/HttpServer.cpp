#include "backend/wire/HttpServer.h"

#include "backend/Service.h"
#include "backend/wire/Intake.h"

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

constexpr std::size_t kMaxBodySize = 256 * 1024;
constexpr std::size_t kThreads = 4;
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

/// A connection whose request has been gathered: it is read from what came, and from the socket only for one too large
/// to gather, until its deadline.
class ArrivalStream final : public httplib::Stream {
public:
    explicit ArrivalStream(Arrival& arrival)
        : m_socket(arrival.socket)
        , m_buffer(std::move(arrival.received))
        , m_readDeadline(arrival.whole ? std::nullopt : std::optional(arrival.deadline))
    {
    }

    bool is_readable() const override
    {
        return m_read < m_buffer.size() || !m_readDeadline || Await(m_socket, POLLIN, *m_readDeadline);
    }

    bool is_writable() const override { return Await(m_socket, POLLOUT, SteadyClock::now() + kWriteTime); }

    ssize_t read(char* data, std::size_t size) override
    {
        if (m_read == m_buffer.size()) {
            // Past a whole request the other side has nothing more to say.
            if (!m_readDeadline)
                return 0;
            if (!is_readable())
                return -1;
            m_buffer.resize(kReadBufferSize);
            const ssize_t received = Retried([&] { return ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0); });
            m_buffer.resize(static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
            m_read = 0;
            if (received <= 0)
                return received;
        }
        const std::size_t taken = std::min(size, m_buffer.size() - m_read);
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
    std::string m_buffer;
    std::size_t m_read = 0;
    std::optional<SteadyClock::time_point> m_readDeadline;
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

} // namespace

/// The library's server, which parses, routes and answers a request that has been gathered.
class HttpServer::Responder final : public httplib::Server {
public:
    void Answer(Arrival arrival)
    {
        ArrivalStream stream(arrival);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        ::shutdown(arrival.socket, SHUT_RDWR);
        ::close(arrival.socket);
    }
};

HttpServer::HttpServer(Service& service, int port, Gate gate)
    : m_server(std::make_unique<Responder>())
    , m_workers(std::make_unique<httplib::ThreadPool>(kThreads))
{
    m_server->set_payload_max_length(kMaxBodySize);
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
    try {
        m_intake = std::make_unique<Intake>(port, kMaxBodySize, [this](Arrival arrival) {
            m_workers->enqueue(
                [this, arrival = std::move(arrival)]() mutable { m_server->Answer(std::move(arrival)); });
        });
    } catch (...) {
        m_workers->shutdown();
        throw;
    }
}

HttpServer::~HttpServer()
{
    // Nothing more is handed over, and what was is answered.
    m_intake.reset();
    m_workers->shutdown();
}

int HttpServer::Port() const
{
    return m_intake->Port();
}

} // namespace Backend
