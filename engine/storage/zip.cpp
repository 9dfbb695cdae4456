/*
 * Packs bytes into one zlib stream in memory and unpacks such a stream under an output cap.
 * Failures come back by value: compress logs and returns an empty vector, while inflate returns
 * nullopt and fills the caller's error string if there is one. Unpacking goes through a fixed
 * stack buffer, so the result grows by one checked chunk at a time.
 */
#include "engine/storage/zip.h"

#include <zlib.h>

#include <limits>

#include "engine/base/log.h"

namespace engine::zip {
namespace {

std::optional<std::string> failure(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
}

// Ends the stream however inflating stops.
struct Inflater {
    z_stream stream{};
    // Initialised after stream, so inflateInit reads zeroed allocator fields, which select zlib's
    // default allocators.
    bool ready = inflateInit(&stream) == Z_OK;
    ~Inflater() {
        if (ready) inflateEnd(&stream);
    }
};

}  // namespace

std::vector<uint8_t> compress(std::string_view bytes) {
    // The worst-case length, so incompressible input still fits. compress2 overwrites size with
    // the real length, which the resize below relies on.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> packed(size);
    int status = compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                           static_cast<uLong>(bytes.size()), 9);
    if (status != Z_OK) {
        log::error("zip::compress failed: " + std::string(zError(status)));
        // Even empty input packs to a few header and checksum bytes, so an empty result means
        // failure.
        return {};
    }
    packed.resize(size);
    return packed;
}

std::optional<std::string> inflate(std::span<const uint8_t> packed, size_t maxOutput, std::string* error) {
    // avail_in is a uInt, so the cast below would cut a longer length short.
    if (packed.size() > std::numeric_limits<uInt>::max()) return failure(error, "packed data too large");
    Inflater inflater;
    if (!inflater.ready) return failure(error, "zlib could not start inflating");
    z_stream& stream = inflater.stream;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string out;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR) {
            return failure(error, "damaged zlib stream: " + std::string(stream.msg ? stream.msg : zError(status)));
        }
        size_t produced = sizeof chunk - stream.avail_out;
        // Tested before appending, so out never exceeds the cap; landing exactly on it passes.
        // With a cap of 100000, a first chunk of 65536 is kept and a second full one fails at
        // 131072.
        if (out.size() + produced > maxOutput) {
            return failure(error, "inflated data larger than the cap of " + std::to_string(maxOutput) + " bytes");
        }
        out.append(chunk, produced);
        // With a whole empty chunk to fill, no progress means the input ran out before the end.
        if (status == Z_BUF_ERROR) return failure(error, "truncated zlib stream");
    }
    if (stream.avail_in != 0) return failure(error, "bytes after the end of the zlib stream");
    return out;
}

}  // namespace engine::zip
