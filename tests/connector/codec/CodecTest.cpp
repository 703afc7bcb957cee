/*
 * Checks the building blocks of the wire format, from the cipher, digests, hex and Base64 to the
 * request ticket and whole encoded bodies. Known answers pin the exact output, round trips show
 * that encoding and decoding agree, and damaged input must end in a CodecError.
 */
#include "connector/codec/Crypto.h"
#include "connector/codec/Gzip.h"
#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"

#include <gtest/gtest.h>

namespace Codec {
namespace {

const std::string kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kIv = FromHex("000102030405060708090a0b0c0d0e0f");

TEST(Codec, CipherAndDigestsMatchThePublishedVectors)
{
    const std::string encrypted = AesEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), kKey, kIv);
    EXPECT_EQ(encrypted.size(), 2 * kAesBlockSize) << "a full block is followed by a block of padding";
    EXPECT_EQ(encrypted.substr(0, kAesBlockSize), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    // This is the SHA-1 digest of "abc", so the two arguments are simply joined before hashing.
    EXPECT_EQ(PasswordHash("ab", "c"), "a9d6c8324dd7c13bf798e82164c14c0bfe27f39f");
    EXPECT_EQ(Pbkdf2Sha1("password", "salt", 2, 20), FromHex("ea600e44311f192490414fa62d3027f05da0c066"));
}

TEST(Codec, TicketSignsTheLastSegmentAndTellsNoSessionFromAnEmptyOne)
{
    const std::string expected = "9534d16f657a915c0496d1b2b779f7b55031a167";
    // The same ticket for "user/login" and "login" shows that only the part after the last slash
    // is signed. A session that is empty and one that is absent must give different tickets.
    EXPECT_EQ(Ticket({"PREFIX", "1.0", "user/login", std::nullopt, 1700000000000}), expected);
    EXPECT_EQ(Ticket({"PREFIX", "1.0", "login", std::nullopt, 1700000000000}), expected);
    EXPECT_NE(Ticket({"PREFIX", "1.0", "user/login", "", 1700000000000}), expected);
}

TEST(Codec, BodiesOfAnySizeSurviveTheRoundTrip)
{
    for (const std::size_t size : {0, 1, 16384, 100000}) {
        // Random bytes do not compress, so the packed body is about as large as the data and large
        // sizes really pass through every stage.
        const std::string data = RandomBytes(size);
        EXPECT_EQ(DecodeBody(EncodeBody(data, kKey, kIv), kKey, kIv), data);
    }
}

TEST(Codec, TruncatedOrWronglyKeyedBodiesAreRefused)
{
    const std::string body = EncodeBody(R"({"status":"OK","text":"long enough for several blocks"})", kKey, kIv);
    // Tries every shorter length, including cuts at block boundaries, where the cipher alone would
    // see whole blocks. The full size is left out, as that body is valid.
    for (std::size_t size = 0; size < body.size(); ++size)
        EXPECT_THROW((void)DecodeBody(body.substr(0, size), kKey, kIv), CodecError) << size;
    // A key of the right length but the wrong value is refused just like a key or IV of the wrong
    // length.
    EXPECT_THROW((void)DecodeBody(body, std::string(32, 'x'), kIv), CodecError);
    EXPECT_THROW((void)DecodeBody(body, "short", kIv), CodecError);
    EXPECT_THROW((void)DecodeBody(body, kKey, "short"), CodecError);
}

TEST(Codec, UnpackingStopsAtTheSizeLimit)
{
    const std::string packed = Gzip(std::string(100000, 'a'));
    // The limit is inclusive: 100,000 bytes fit a limit of 100,000 and fail one of 99,999.
    EXPECT_EQ(Gunzip(packed, 100000).size(), 100000U);
    EXPECT_THROW((void)Gunzip(packed, 99999), CodecError);
}

TEST(Codec, HexTakesEitherCaseAndDropsAnOddDigit)
{
    // Five digits give two bytes, and the last "f" is dropped without an error; a character that
    // is no hex digit does throw.
    EXPECT_EQ(FromHex("0a0Bf"), "\x0a\x0b");
    EXPECT_EQ(ToHex("\x0a\xff", LetterCase::Upper), "0AFF");
    EXPECT_THROW((void)FromHex("0g"), CodecError);
}

TEST(Codec, Base64PadsAndRefusesOtherText)
{
    // One, two and three bytes cover both lengths of padding and the case that needs none.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: padding left out, too much of it, padding in the middle, a character outside the
    // alphabet, and padding alone.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!9v", "="})
        EXPECT_THROW((void)FromBase64(text), CodecError) << text;
}

} // namespace
} // namespace Codec
