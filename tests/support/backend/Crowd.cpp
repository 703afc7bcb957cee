#include "tests/support/backend/Crowd.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace Backend {
namespace {

constexpr std::string_view kStart = "POST /user/login HTTP/1.1\r\nX-Slow: ";

bool Send(int socket, std::string_view text)
{
    return send(socket, text.data(), text.size(), MSG_NOSIGNAL) >= 0;
}

} // namespace

Crowd::Crowd(int port, int silent, int trickling)
    : m_port(port)
{
    for (int member = 0; member < silent + trickling; ++member)
        m_members.push_back(Connect(member >= silent));
}

Crowd::~Crowd()
{
    for (const Member& member : m_members)
        close(member.socket);
}

Crowd::Member Crowd::Connect(bool trickles) const
{
    const Member member{.socket = socket(AF_INET, SOCK_STREAM, 0), .trickles = trickles};
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(member.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(member.socket);
        throw std::system_error(error, std::generic_category(), "connect");
    }
    if (trickles)
        Send(member.socket, kStart);
    return member;
}

void Crowd::Beat()
{
    for (Member& member : m_members) {
        if (member.closed)
            continue;
        std::array<char, 512> answer{};
        ssize_t read = 0;
        while ((read = recv(member.socket, answer.data(), answer.size(), MSG_DONTWAIT)) > 0) { }
        member.closed =
            read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || (member.trickles && !Send(member.socket, "x"));
    }
}

bool Crowd::BeatUntilClosed(int mostBeats, std::chrono::milliseconds pace)
{
    for (int beat = 0; beat < mostBeats && !AllClosed(); ++beat) {
        std::this_thread::sleep_for(pace);
        Beat();
    }
    return AllClosed();
}

void Crowd::Renew()
{
    for (Member& member : m_members) {
        if (member.closed) {
            close(std::exchange(member.socket, -1));
            member = Connect(member.trickles);
        }
    }
}

bool Crowd::AllClosed() const
{
    return std::ranges::all_of(m_members, &Member::closed);
}

} // namespace Backend
