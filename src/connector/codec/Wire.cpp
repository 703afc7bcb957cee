/*
 * Combines the hash, cipher, gzip and hexadecimal functions into the values that requests and
 * answers carry.
 */
#include "connector/codec/Wire.h"

#include "connector/codec/Crypto.h"
#include "connector/codec/Gzip.h"
#include "connector/codec/TextEncodings.h"

namespace Codec {
namespace {

constexpr std::string_view kSignedInPlaceOfSession = "tembit";

std::string_view LastSegment(std::string_view uri)
{
    const std::size_t slash = uri.rfind('/');
    // "commerce/purchase" gives "purchase"; a uri that ends in a slash gives an empty text.
    return slash == std::string_view::npos ? uri : uri.substr(slash + 1);
}

} // namespace

std::string Ticket(const TicketInput& input)
{
    // The parts are joined without separators, so another order would give another ticket.
    std::string text(input.signingPrefix);
    text += input.version;
    text += LastSegment(input.uri);
    // Only a missing session is replaced; an empty one adds nothing to the text.
    text += input.session.value_or(kSignedInPlaceOfSession);
    text += std::to_string(input.timestamp);
    return ToHex(Sha1(text), LetterCase::Lower);
}

std::string PasswordHash(std::string_view passwordPrefix, std::string_view password)
{
    return ToHex(Sha1(std::string(passwordPrefix).append(password)), LetterCase::Lower);
}

std::string EncodeBody(std::string_view json, std::string_view key, std::string_view iv, Packing packing)
{
    // Packing has to come first, as encrypted bytes hardly shrink.
    return AesEncrypt(Gzip(json, packing), key, iv);
}

std::string DecodeBody(std::string_view body, std::string_view key, std::string_view iv)
{
    return Gunzip(AesDecrypt(body, key, iv));
}

} // namespace Codec
