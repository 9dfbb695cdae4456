#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/storage/tests/test_support.h"

namespace engine::test {

using testutil::TempFolder;
using testutil::writeFile;

// Little-endian bytes of a value, as RIFF files store numbers.
inline std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

inline std::string chunk(std::string_view tag, std::string_view body) {
    std::string out = std::string(tag) + le(static_cast<std::uint32_t>(body.size()), 4) + std::string(body);
    if (body.size() % 2) out += '\0';
    return out;
}

// A fmt chunk body: format tag, channels, rate, block size, bits.
inline std::string fmtBody(int tag, int channels, int rate, int block, int bits) {
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) + le(bits, 2);
}

inline std::string riff(std::string_view chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + std::string(chunks);
}

// A 16-bit PCM file of the given length.
inline std::string pcmWav(int channels, int rate, int frames) {
    const int block = 2 * channels;
    return riff(chunk("fmt ", fmtBody(1, channels, rate, block, 16)) + chunk("data", std::string(frames * block, '\0')));
}

// The start of a PNG file up to its size: all that the headless texture reads.
inline std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16};
    for (std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
    }
    return bytes;
}

inline std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine::test
