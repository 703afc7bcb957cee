/*
 * Packs and unpacks gzip data in memory with zlib. Gzip writes in one call into a buffer of
 * sufficient size, while Gunzip, which cannot know the size in advance, collects chunks up to the
 * caller's limit. Both throw CodecError on failure, and a guard releases zlib's state on every way
 * out.
 */
#include "connector/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <utility>

namespace Codec {
namespace {

// Adding 16 asks zlib for a gzip header and trailer in place of its own format: 15 + 16 = 31.
constexpr int kWindowBitsWithGzipHeader = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kChunkSize = 16384;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input)
{
    if (!std::in_range<int>(input.size()))
        throw CodecError("the data is too large");
    // The fields left out become zero, which makes zlib use its default allocators.
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

void SetOutput(z_stream& stream, char* data, std::size_t size)
{
    stream.next_out = reinterpret_cast<Bytef*>(data);
    stream.avail_out = static_cast<uInt>(size);
}

} // namespace

std::string Gzip(std::string_view data, Packing packing)
{
    z_stream stream = StreamOver(data);
    const int level = packing == Packing::Stored ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION;
    if (deflateInit2(&stream, level, Z_DEFLATED, kWindowBitsWithGzipHeader, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw CodecError("compression could not start");
    // Created only after a successful start, since there is no state to release before that.
    const StreamGuard guard(&stream, &deflateEnd);

    // deflateBound gives the worst-case size, so a single call with Z_FINISH can complete the
    // stream.
    std::string packed(deflateBound(&stream, data.size()), '\0');
    SetOutput(stream, packed.data(), packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw CodecError("compression failed");
    packed.resize(stream.total_out);
    return packed;
}

std::string Gunzip(std::string_view packed, std::size_t maxSize)
{
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, kWindowBitsWithGzipHeader) != Z_OK)
        throw CodecError("decompression could not start");
    const StreamGuard guard(&stream, &inflateEnd);

    std::string data;
    std::array<char, kChunkSize> chunk;
    for (int state = Z_OK; state != Z_STREAM_END;) {
        SetOutput(stream, chunk.data(), chunk.size());
        state = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early, or is empty, gives Z_BUF_ERROR and is refused here, so the loop
        // cannot spin without progress.
        if (state != Z_OK && state != Z_STREAM_END)
            throw CodecError("the gzip stream is damaged or incomplete");
        // total_out counts across all rounds and is tested before the append, so the result never
        // exceeds maxSize; exactly maxSize is accepted.
        if (stream.total_out > maxSize)
            throw CodecError("the gzip stream holds too much data");
        // avail_out is what stayed unused: with 6384 left of 16384, 10000 bytes are appended.
        data.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return data;
}

} // namespace Codec
