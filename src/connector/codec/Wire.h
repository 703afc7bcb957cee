#pragma once

#include "connector/codec/CodecError.h"
#include "connector/codec/Gzip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Codec {

/// The request header that carries the initialisation vector, in hexadecimal. The answer uses the same vector.
inline constexpr char kIvHeader[] = "payload-session";

/// What a request's signature covers.
struct TicketInput {
    std::string_view signingPrefix;
    std::string_view version;
    std::string_view uri; ///< Only its last segment counts.
    std::optional<std::string_view> session;
    std::int64_t timestamp = 0; ///< UTC milliseconds since 1970.
};

/// A request's signature, as 40 lower-case hexadecimal digits.
[[nodiscard]] std::string Ticket(const TicketInput& input);

/// What is sent in place of a password, as 40 lower-case hexadecimal digits.
[[nodiscard]] std::string PasswordHash(std::string_view passwordPrefix, std::string_view password);

/// Compresses and encrypts the body of a request or an answer.
[[nodiscard]] std::string EncodeBody(std::string_view json, std::string_view key, std::string_view iv,
                                     Packing packing = Packing::Small);

/// The inverse of `EncodeBody`. Throws `CodecError`.
[[nodiscard]] std::string DecodeBody(std::string_view body, std::string_view key, std::string_view iv);

} // namespace Codec
