#pragma once

#include <chrono>
#include <vector>

namespace Backend {

/// Connections that a server must not wait for, on 127.0.0.1: some send nothing once connected, the others the start of
/// a request and then one more byte of its headers at each beat, and none ever sends a whole request.
class Crowd {
public:
    /// Connected when it returns. Throws when nothing listens.
    Crowd(int port, int silent, int trickling);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Reads what the server may have answered, notes the connections that it has closed, and sends the next byte on
    /// each trickling one that is still open.
    void Beat();
    /// Beats at that pace until the server has closed every connection. Gives whether it had within that many beats.
    bool BeatUntilClosed(int mostBeats, std::chrono::milliseconds pace);
    /// Opens a new connection in the place of each that the server has closed, so that the crowd stays as large.
    void Renew();

    [[nodiscard]] bool AllClosed() const;

private:
    struct Member {
        int socket = -1;
        bool trickles = false;
        bool closed = false;
    };

    [[nodiscard]] Member Connect(bool trickles) const;

    int m_port;
    std::vector<Member> m_members;
};

} // namespace Backend
