/*
 * Checks md5Hex() against known digests, and zip::compress() and zip::inflate() against each other
 * on whole, cut, padded, damaged and oversized streams. inflate() takes a limit on its output and,
 * on failure, returns none and puts the reason in the error slot.
 */
#include <gtest/gtest.h>

#include "engine/storage/md5.h"
#include "engine/storage/zip.h"

namespace engine {
namespace {

TEST(Md5, KnownVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
    };
    // The 80-digit input needs more than one 64-byte MD5 block. The lone NUL is built with its
    // length, or it would be the empty string.
    for (const auto& [input, digest] : cases) EXPECT_EQ(md5Hex(input), digest) << input;
}

// Gives the same repetitive text on every call, so results of separate calls can be compared.
std::string sampleSave() {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "{\"slot\":" + std::to_string(i % 4) + ",\"coins\":" + std::to_string(i) + "}";
    return text;
}

TEST(Zip, RoundTripsAndPacksAZlibStream) {
    const std::string cases[] = {"", "x", std::string("\0\xff\x01", 3), sampleSave()};
    for (const auto& original : cases) {
        auto packed = zip::compress(original);
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(packed[0], 0x78);  // zlib header, best compression
        EXPECT_EQ(packed[1], 0xda);
        std::string error;
        // The limit is exactly the original size, 0 for the empty text, so output that just fills
        // it must pass.
        auto unpacked = zip::inflate(packed, original.size(), &error);
        ASSERT_TRUE(unpacked) << error;
        EXPECT_EQ(*unpacked, original);
    }
    EXPECT_LT(zip::compress(sampleSave()).size(), sampleSave().size() / 4);
}

TEST(Zip, TruncatedStreamFails) {
    const std::string original = sampleSave();
    const auto packed = zip::compress(original);
    // The lengths cut at nothing, half the header, the header alone, mid-data, just before the
    // 4-byte Adler-32 check, and inside it. The last two may hold all the data and must still
    // fail.
    for (size_t keep : {size_t{0}, size_t{1}, size_t{2}, packed.size() / 2, packed.size() - 4, packed.size() - 1}) {
        SCOPED_TRACE(keep);
        std::string error;
        // The sample is well under 1 MiB, so the limit is not what makes this fail.
        EXPECT_FALSE(zip::inflate(std::span(packed).first(keep), 1 << 20, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(zip::inflate(std::span(packed).first(packed.size() / 2), 1 << 20, &error));
    EXPECT_NE(error.find("truncated"), std::string::npos) << error;
}

TEST(Zip, DamagedOrPaddedStreamFails) {
    auto packed = zip::compress(sampleSave());
    std::string error;

    auto padded = packed;
    // One byte beyond a complete stream is enough to refuse it.
    padded.push_back(0);
    EXPECT_FALSE(zip::inflate(padded, 1 << 20, &error));
    EXPECT_NE(error.find("after the end"), std::string::npos) << error;

    // 'n' is 0x6e; its low four bits are not 8, the deflate method a zlib header must name.
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'};
    EXPECT_FALSE(zip::inflate(garbage, 1 << 20, &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;

    packed[packed.size() - 1] ^= 0xff;  // the Adler-32 check no longer matches
    EXPECT_FALSE(zip::inflate(packed, 1 << 20, &error));
}

TEST(Zip, OutputIsCapped) {
    const std::string zeros(16 << 20, '\0');  // a small bomb: 16 MiB packs to about 16 KiB
    const auto packed = zip::compress(zeros);
    ASSERT_LT(packed.size(), 32u * 1024);
    std::string error;
    EXPECT_FALSE(zip::inflate(packed, 1 << 20, &error));
    EXPECT_NE(error.find("cap"), std::string::npos) << error;

    const auto small = zip::compress("exactly");
    // "exactly" has 7 bytes: a limit of 7 is enough and 6 is not.
    EXPECT_EQ(zip::inflate(small, 7), "exactly");
    EXPECT_FALSE(zip::inflate(small, 6));
}

}  // namespace
}  // namespace engine
