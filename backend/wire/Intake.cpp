#include "backend/wire/Intake.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Backend {
namespace {

/// How long a connection may take, from its arrival, to send its whole request. The app sends it at once.
constexpr std::chrono::seconds kRequestTime{3};
/// The most connections gathering at one time. Beyond, the one that has waited longest is closed: descriptors would
/// otherwise run out, and new connections would wait in the queue of the listening socket behind silent ones.
constexpr std::size_t kMostGathering = 256;
/// The longest request line and headers.
constexpr std::size_t kLargestHead = 16384;
constexpr std::size_t kReadSize = 16384;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool SameName(std::string_view one, std::string_view other)
{
    const auto lower = [](unsigned char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
    };
    return std::ranges::equal(one, other, {}, lower, lower);
}

std::string_view Trimmed(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view()
                                           : text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

/// The first value of that header, among the lines that follow the request line.
std::optional<std::string_view> Header(std::string_view head, std::string_view name)
{
    for (auto line = head.find(kLineEnd); line != std::string_view::npos;) {
        const auto start = line + kLineEnd.size();
        line = head.find(kLineEnd, start);
        const std::string_view text = head.substr(start, line == std::string_view::npos ? line : line - start);
        const auto colon = text.find(':');
        if (colon != std::string_view::npos && SameName(Trimmed(text.substr(0, colon)), name))
            return Trimmed(text.substr(colon + 1));
    }
    return std::nullopt;
}

std::optional<std::uint64_t> Number(std::string_view text, int base)
{
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

/// Whether the chunks have come up to the last, empty one and the trailer that ends them.
bool ChunksAreWhole(std::string_view body)
{
    for (;;) {
        const auto lineEnd = body.find(kLineEnd);
        if (lineEnd == std::string_view::npos)
            return false;
        const auto size = Number(body.substr(0, lineEnd), 16);
        if (!size)
            return true; // nothing further to wait for: the server refuses it
        body.remove_prefix(lineEnd + kLineEnd.size());
        if (*size == 0)
            return body.starts_with(kLineEnd) || body.find(kHeadEnd) != std::string_view::npos;
        if (body.size() < kLineEnd.size() || body.size() - kLineEnd.size() < *size)
            return false;
        body.remove_prefix(*size + kLineEnd.size());
    }
}

int Listen(int port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Not SO_REUSEPORT, under which a second backend would silently share the port.
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The device lookup hands out credentials for a bare device id, so nothing but this machine may ask.
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, SOMAXCONN) != 0) {
        ::close(listener);
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": it is taken or not allowed");
    }
    return listener;
}

/// From now, as poll takes it.
int MillisecondsUntil(std::chrono::steady_clock::time_point time)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

int PortOf(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

Gathered Assess(std::string_view received, std::size_t largestBody)
{
    const auto headEnd = received.find(kHeadEnd);
    if (headEnd == std::string_view::npos)
        return received.size() > kLargestHead ? Gathered::TooLarge : Gathered::Partly;
    const std::string_view head = received.substr(0, headEnd);
    const std::string_view body = received.substr(headEnd + kHeadEnd.size());
    if (body.size() > largestBody)
        return Gathered::TooLarge;
    // As the server reads them: chunks before a length, and no body without either.
    if (const auto encoding = Header(head, "Transfer-Encoding"); encoding && SameName(*encoding, "chunked"))
        return ChunksAreWhole(body) ? Gathered::Whole : Gathered::Partly;
    const auto length = Header(head, "Content-Length");
    return !length || body.size() >= Number(*length, 10).value_or(0) ? Gathered::Whole : Gathered::Partly;
}

Intake::Intake(int port, std::size_t largestBody, Handover handover)
    : m_listener(Listen(port))
    , m_port(PortOf(m_listener))
    , m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    , m_largestBody(largestBody)
    , m_handover(std::move(handover))
    , m_reader([this] { Run(); })
{
}

Intake::~Intake()
{
    const std::uint64_t stop = 1;
    ::write(m_wake, &stop, sizeof stop);
    m_reader.join();
    for (const Gathering& connection : m_gathering)
        ::close(connection.socket);
    ::close(m_listener);
    ::close(m_wake);
}

void Intake::Run()
{
    std::vector<pollfd> watched;
    for (;;) {
        watched.assign(
            {{.fd = m_wake, .events = POLLIN, .revents = 0}, {.fd = m_listener, .events = POLLIN, .revents = 0}});
        for (const Gathering& connection : m_gathering)
            watched.push_back({.fd = connection.socket, .events = POLLIN, .revents = 0});
        const int timeout = m_gathering.empty() ? -1 : MillisecondsUntil(m_gathering.front().deadline);
        if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
            return;
        if (watched[0].revents != 0)
            return;

        const auto now = SteadyClock::now();
        for (std::size_t index = 0; index < m_gathering.size(); ++index) {
            Gathering& connection = m_gathering[index];
            bool done = watched[index + 2].revents != 0 && Receive(connection);
            if (!done && connection.deadline <= now) {
                ::close(connection.socket);
                done = true;
            }
            if (done)
                connection.socket = -1;
        }
        std::erase_if(m_gathering, [](const Gathering& connection) { return connection.socket < 0; });
        if (watched[1].revents != 0)
            Accept();
    }
}

void Intake::Accept()
{
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (socket < 0)
            return;
        if (m_gathering.size() >= kMostGathering) {
            ::close(m_gathering.front().socket);
            m_gathering.pop_front();
        }
        // An answer goes out in more than one piece.
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_gathering.push_back({.socket = socket, .deadline = SteadyClock::now() + kRequestTime, .received = {}});
    }
}

bool Intake::Receive(Gathering& connection)
{
    std::array<char, kReadSize> buffer{};
    bool ended = false;
    // Beyond that, the request is too large whatever it is.
    while (connection.received.size() <= kLargestHead + m_largestBody) {
        const ssize_t size = ::recv(connection.socket, buffer.data(), buffer.size(), 0);
        if (size < 0 && errno == EINTR)
            continue;
        if (size > 0) {
            connection.received.append(buffer.data(), static_cast<std::size_t>(size));
            continue;
        }
        ended = size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    const Gathered gathered = Assess(connection.received, m_largestBody);
    // A request that its sender has ended early is answered as it stands, as the server would read it from the socket.
    const bool whole = gathered == Gathered::Whole || (ended && !connection.received.empty());
    if (whole || gathered == Gathered::TooLarge) {
        m_handover({.socket = connection.socket,
                    .received = std::move(connection.received),
                    .whole = gathered != Gathered::TooLarge,
                    .deadline = connection.deadline});
        return true;
    }
    if (ended)
        ::close(connection.socket);
    return ended;
}

} // namespace Backend
