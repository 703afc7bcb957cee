/*
 * Plays a device that talks to the backend over a plain socket. Register and LogIn pass through
 * Enter to Call, which wraps the members in an Envelope, encrypts them in Post and sends them with
 * Exchange. The userId and session that Enter keeps from a successful answer go into each later
 * envelope, so a call that needs a player must follow one of those two.
 */
#include "tests/support/backend/WireClient.h"

#include "backend/core/Secrets.h"
#include "backend/core/Time.h"
#include "connector/codec/Crypto.h"
#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

namespace Backend {
namespace {

constexpr auto kVersion = "1.0";

// Closes the descriptor at the end of the scope, also when Exchange throws because the connection
// failed.
struct Socket {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    ~Socket() { close(descriptor); }
};

} // namespace

WireClient::WireClient(Config serverConfig)
    : server(std::move(serverConfig))
    , deviceId(Secrets::NewToken(8))
{
}

Json WireClient::Register(const std::string& name, const std::string& password, const std::string& email)
{
    return Enter("user/register", name, password, email);
}

Json WireClient::LogIn(const std::string& name, const std::string& password)
{
    return Enter("user/login", name, password, {});
}

Json WireClient::Call(const std::string& path, Json members)
{
    return Json::parse(Post(path, Envelope(path, std::move(members))).body);
}

// The envelope's fields replace members of the same name. The ticket is computed from the same
// version, session and timestamp that are sent, so a change to one of them must reach both places.
// Before a login the session is sent as null, not left out.
std::string WireClient::Envelope(const std::string& path, Json members) const
{
    const std::int64_t timestamp = ToMillis(SystemTime());
    members["userId"] = userId;
    members["session"] = session ? Json(*session) : Json();
    members["version"] = kVersion;
    members["timestamp"] = std::to_string(timestamp);
    members["ticket"] = Codec::Ticket({server.signingPrefix, kVersion, path, session, timestamp});
    return members.dump();
}

Json WireClient::Call(const std::string& path)
{
    return Call(path, Json::object());
}

HttpAnswer WireClient::Post(const std::string& path, std::string_view json) const
{
    // Each request gets a new IV, which travels in the header as hex; the same IV decrypts the
    // answer below.
    const std::string iv = Codec::RandomBytes(Codec::kAesBlockSize);
    const std::string body = Codec::EncodeBody(json, server.sharedKey, iv);
    HttpAnswer answer = Exchange("POST /" + path + " HTTP/1.1\r\nContent-Type: application/json\r\n" + Codec::kIvHeader
                                 + ": " + Codec::ToHex(iv, Codec::LetterCase::Upper)
                                 + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    // Bodies with another status are returned as they came.
    if (answer.status == HttpStatus::Ok || answer.status == HttpStatus::ServerError)
        answer.body = Codec::DecodeBody(answer.body, server.sharedKey, iv);
    return answer;
}

HttpAnswer WireClient::Get(const std::string& path) const
{
    return Exchange("GET /" + path + " HTTP/1.1\r\n\r\n");
}

HttpAnswer WireClient::Exchange(std::string_view request) const
{
    const Socket connection;
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(server.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), "connect");
    send(connection.descriptor, request.data(), request.size(), MSG_NOSIGNAL);

    // The backend closes the connection after each answer.
    std::string text;
    std::array<char, 16384> buffer{};
    for (ssize_t size = 0; (size = recv(connection.descriptor, buffer.data(), buffer.size(), 0)) > 0;)
        text.append(buffer.data(), size);

    constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
    // In "HTTP/1.1 200 OK" the text from the first space on is " 200 OK", and stoi skips the space
    // and stops after 200. A connection cut before the first byte leaves no space to find, so
    // substr throws std::out_of_range.
    return {static_cast<HttpStatus>(std::stoi(text.substr(text.find(' ')))),
            text.substr(text.find(kEndOfHeaders) + kEndOfHeaders.size())};
}

Json WireClient::Enter(const std::string& path, const std::string& name, const std::string& password,
                       const std::string& email)
{
    const Json user{
        {"username", name},
        {"password", Codec::PasswordHash(server.passwordPrefix, password)},
        {"email", email},
        {"deviceId", deviceId},
    };
    Json answer = Call(path, {{"user", user}});
    // A refused attempt has no session in its answer and leaves the client logged in as whoever it
    // was before.
    if (answer.contains("session")) {
        userId = answer["userId"];
        session = answer["session"];
    }
    return answer;
}

} // namespace Backend
