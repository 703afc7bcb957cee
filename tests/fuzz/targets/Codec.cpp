// An encrypted body as the backend answers it, and as the backend reads a request: decrypted, unpacked and read as
// the error that a failed request brings. The same bytes are unpacked as they stand, so that the unpacker is explored
// behind no cipher, and round-trip through the encoder.

#include "connector/codec/Crypto.h"
#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"
#include "connector/wire/Tessaro.h"
#include "tests/fuzz/Fuzz.h"

namespace {

const std::string kKey = Codec::FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const std::string kIv = Codec::FromHex("0f0e0d0c0b0a09080706050403020100");

void ReadAnswer(std::string_view body)
{
    const std::string text = Codec::DecodeBody(body, kKey, kIv);
    Fuzz::Refusing<TessaroConnector::JsonError>(
        [&] { std::ignore = TessaroConnector::Tessaro::DeserializeErrorResponse(text); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = Fuzz::Text(data, size);
    Fuzz::Refusing<Codec::CodecError>([&] { ReadAnswer(input); });
    Fuzz::Refusing<Codec::CodecError>([&] { std::ignore = Codec::Gunzip(input); });
    Fuzz::Refusing<Codec::CodecError>([&] { std::ignore = Codec::FromHex(input); });
    Fuzz::Refusing<Codec::CodecError>([&] { std::ignore = Codec::FromBase64(input); });
    for (const Codec::Packing packing : {Codec::Packing::Small, Codec::Packing::Stored}) {
        if (Codec::DecodeBody(Codec::EncodeBody(input, kKey, kIv, packing), kKey, kIv) != input)
            Fuzz::Fail("a body does not decode to what was encoded");
    }
    return 0;
}
