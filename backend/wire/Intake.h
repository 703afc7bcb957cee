#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Backend {

/// A connection, with what it has sent of its request. Whoever takes it closes the socket.
struct Arrival {
    int socket = -1;
    std::string received;
    /// Whether `received` is the whole request. If not, it was too large to gather, and the rest may be read from the
    /// socket until the deadline.
    bool whole = true;
    std::chrono::steady_clock::time_point deadline;
};

/// Takes connections on the loopback interface and gathers each one's request on a thread of its own, which waits on
/// all of them at once. Only a request that has come whole is handed over, so that a silent or slow connection holds no
/// thread that answers, however many there are; one whose request has not come whole in time is closed.
class Intake {
public:
    using Handover = std::function<void(Arrival)>;

    /// Accepts connections when it returns. Port 0 takes any free one. Throws when the port is taken. A request with a
    /// body larger than `largestBody` is handed over as soon as that much has come, to be refused.
    Intake(int port, std::size_t largestBody, Handover handover);
    /// Closes at once every connection that it has not handed over.
    ~Intake();
    Intake(const Intake&) = delete;
    Intake& operator=(const Intake&) = delete;

    [[nodiscard]] int Port() const { return m_port; }

private:
    using SteadyClock = std::chrono::steady_clock;

    struct Gathering {
        int socket;
        SteadyClock::time_point deadline;
        std::string received;
    };

    void Run();
    void Accept();
    /// Reads what has come. Gives whether the connection is done with: handed over, or closed.
    bool Receive(Gathering& connection);

    int m_listener;
    int m_port;
    int m_wake;
    std::size_t m_largestBody;
    Handover m_handover;
    /// In the order of their arrival, and so of their deadlines.
    std::deque<Gathering> m_gathering;
    std::thread m_reader;
};

/// How much of a request has come.
enum class Gathered {
    Partly,
    /// Its head and the whole body that it announces, by its length or by its chunks.
    Whole,
    /// More than the largest body, or a head without end: the rest is not waited for.
    TooLarge,
};
[[nodiscard]] Gathered Assess(std::string_view received, std::size_t largestBody);

} // namespace Backend
