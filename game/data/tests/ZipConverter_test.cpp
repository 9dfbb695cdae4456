/*
 * Checks ZipConverter by packing texts, taking the resulting blocks apart and feeding intact and
 * damaged ones back. A block is a zlib stream followed by the 16 raw bytes of its MD5. The helpers
 * build such blocks without the converter, so a fault shared by packing and unpacking can't hide
 * itself. LogCapture records the converter's messages, while UploadData and DownloadData show what
 * the last packing and unpacking left behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/md5.h"
#include "engine/storage/zip.h"
#include "game/data/profile/ZipConverter.h"

namespace Root {
namespace {

// The converter puts its reason after the closing color tag, so a test gets the reason by cutting
// off exactly this prefix.
const std::string UnpackFailure = "<color=red>Convert zip to string failed:\n</color>";

// Builds a save-like text in which only the coins differ between calls. The name holds multi-byte
// UTF-8, so size() counts bytes rather than characters, and the repeated levels compress well. The
// closing {} follows the last comma and keeps the list valid JSON.
std::string SlotText(int coins) {
    std::string text = "{\"playerName\":\"Zoë 🌟\",\"levels\":[";
    for (int i = 0; i < 200; ++i) text += "{\"id\":\"L" + std::to_string(i) + "\",\"stars\":3},";
    return text + "{}],\"coins\":" + std::to_string(coins) + "}";
}

// Takes the half-open range [from, to); both ends must lie within bytes. Zero bytes are copied
// like the others, because the string is built from iterators and not from a C string.
std::string AsText(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

// The digest of `bytes` as the block carries it: 16 raw bytes.
std::vector<uint8_t> RawMd5(const std::vector<uint8_t>& bytes) {
    const std::string hex = engine::md5Hex(AsText(bytes, 0, bytes.size()));
    std::vector<uint8_t> digest;
    // Two hex digits make one byte, so the 32 digits of an MD5 give 16 bytes; "da", for example,
    // becomes 13 * 16 + 10 = 218.
    for (size_t i = 0; i < hex.size(); i += 2) {
        digest.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return digest;
}

// A stream followed by its own correct digest, built without the converter.
std::vector<uint8_t> SignedBlock(std::vector<uint8_t> stream) {
    // Taken before the insert, since the digest must cover the stream alone and not itself.
    const std::vector<uint8_t> digest = RawMd5(stream);
    stream.insert(stream.end(), digest.begin(), digest.end());
    return stream;
}

// Expects Info for failures as well as successes. The check is non-fatal, so a line of another
// level is reported and its text still reaches the caller.
std::vector<std::string> InfoLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
        lines.push_back(line.text);
    }
    return lines;
}

// The three texts cover no input, a single byte and a long compressible save. Even the empty text
// must give a real stream in front of the digest.
TEST(ZipConverterTest, PacksAZlibStreamAtBestLevelFollowedByItsDigestAndUnpacksIt) {
    for (const std::string& text : {std::string(), std::string("x"), SlotText(7)}) {
        SCOPED_TRACE(text.substr(0, 20));
        ZipConverter converter;
        engine::LogCapture log;
        const auto block = converter.ConvertStringToZip(text);
        ASSERT_TRUE(block);
        // Stops the test before the header reads and the subtraction below, which would run out of
        // range or wrap around on a short block.
        ASSERT_GT(block->size(), ZipConverter::ChecksumLength + 2);
        // The first two bytes are the zlib header. The top two bits of 0xda are 11, the mark for
        // the strongest compression.
        EXPECT_EQ((*block)[0], 0x78);
        EXPECT_EQ((*block)[1], 0xda);  // level 9

        const size_t streamSize = block->size() - ZipConverter::ChecksumLength;
        const std::vector<uint8_t> stream(block->begin(), block->begin() + static_cast<std::ptrdiff_t>(streamSize));
        const std::vector<uint8_t> tail(block->begin() + static_cast<std::ptrdiff_t>(streamSize), block->end());
        EXPECT_EQ(tail, RawMd5(stream));
        EXPECT_EQ(engine::zip::inflate(stream, text.size()), text);
        ASSERT_TRUE(converter.UploadData);
        EXPECT_EQ(converter.UploadData->FileToCompress, text);
        EXPECT_EQ(converter.UploadData->Checksum, tail);

        // The JSON form is a list of numbers, one for each byte of the block.
        const engine::Json received(*block);
        EXPECT_EQ(converter.ConvertZipToString(received), text);
        ASSERT_TRUE(converter.DownloadData);
        EXPECT_EQ(converter.DownloadData->ObjectToDecompress, received);
        EXPECT_EQ(converter.DownloadData->Checksum, tail);
        // A fresh converter unpacks the raw bytes, so unpacking needs nothing remembered from
        // packing.
        EXPECT_EQ(ZipConverter().ConvertBlockToString(*block), text);
        // One line for each of the three conversions above, in call order. The direct inflate logs
        // nothing at Info or otherwise that the converter would have to account for.
        EXPECT_EQ(InfoLines(log), (std::vector<std::string>{"<color=green>Convert string to zip success</color>",
                                                            "<color=green>Convert zip to string success</color>",
                                                            "<color=green>Convert zip to string success</color>"}));
    }
}

TEST(ZipConverterTest, NumbersWrittenWithAPointStillReadAsBytes) {
    ZipConverter converter;
    engine::Json received = engine::Json(*converter.ConvertStringToZip("abc"));
    // The first byte is 0x78, which is 120. The value stays the same and only its JSON type
    // changes, so the digest still matches.
    received[0] = 120.0;
    EXPECT_EQ(converter.ConvertZipToString(received), "abc");
}

TEST(ZipConverterTest, RefusesBrokenBlocksWithOneLogLineAndNoText) {
    const std::vector<uint8_t> good = *ZipConverter().ConvertStringToZip(SlotText(1));
    // Raises one byte by 1 and wraps 255 to 0. The result is still a valid byte, so the refusal
    // must come from the checksum and not from the range check.
    auto changed = [&](size_t index) {
        engine::Json received(good);
        received[index] = (good[index] + 1) % 256;
        return received;
    };
    // Puts a value that is no byte at index 3, inside the stream, and leaves the other entries
    // valid.
    auto withByte = [&](engine::Json value) {
        engine::Json received(good);
        received[3] = std::move(value);
        return received;
    };
    // A complete stream plus one stray byte. SignedBlock adds the digest after the padding, so the
    // checksum passes and inflating has to refuse it.
    std::vector<uint8_t> padded = engine::zip::compress("abc");
    padded.push_back(0);
    struct Case {
        const char* name;
        engine::Json received;
        std::string reason;     // the part of the line after the failure prefix; empty: any
        bool fromZlib = false;  // zlib's reason follows on a line of its own
    };
    // The first two cases fail at the checksum, the next ones at reading the list or its length,
    // and the last three carry a correct digest so that they get as far as zlib.
    const Case cases[] = {
        {"last byte changed", changed(good.size() - 1), "Checksums are not equal. Try log in again."},
        {"stream byte changed", changed(good.size() / 2), "Checksums are not equal. Try log in again."},
        {"no list", engine::Json::object({{"bytes", good}}), ""},
        {"text", engine::Json("120 218"), ""},
        {"null", engine::Json(), ""},
        {"number above 255", withByte(256), ""},
        {"negative number", withByte(-1), ""},
        {"fraction", withByte(1.5), ""},
        {"number as text", withByte("12"), ""},
        {"boolean", withByte(true), ""},
        {"empty list", engine::Json::array(), ""},
        {"fewer than 16 numbers", engine::Json(std::vector<uint8_t>(good.end() - 15, good.end())), ""},
        // The right digest of an empty stream, but there is no stream to inflate.
        {"digest of nothing", engine::Json(SignedBlock({})), "", true},
        {"truncated stream", engine::Json(SignedBlock({good.begin(), good.begin() + 10})), "", true},
        {"bytes after the stream", engine::Json(SignedBlock(padded)), "", true},
    };
    // Each case gets its own converter and log, so one line is expected and UploadData must stay
    // unset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZipConverter converter;
        engine::LogCapture log;
        EXPECT_FALSE(converter.ConvertZipToString(c.received));
        const std::vector<std::string> lines = InfoLines(log);
        ASSERT_EQ(lines.size(), 1u);
        // rfind with position 0 matches only at the start, which makes it a prefix test.
        ASSERT_EQ(lines[0].rfind(UnpackFailure, 0), 0u) << lines[0];
        const std::string reason = lines[0].substr(UnpackFailure.size());
        if (c.reason.empty()) EXPECT_FALSE(reason.empty());
        else EXPECT_EQ(reason, c.reason);
        const std::string inflateFailure = "The received block could not be inflated.\n";
        if (c.fromZlib) {
            EXPECT_EQ(reason.rfind(inflateFailure, 0), 0u) << reason;
            EXPECT_GT(reason.size(), inflateFailure.size()) << "zlib's reason is missing";
        } else {
            EXPECT_EQ(reason.find('\n'), std::string::npos) << "no inner error, no line break: " << reason;
        }
        // The received value is kept even when it is refused.
        ASSERT_TRUE(converter.DownloadData);
        EXPECT_EQ(converter.DownloadData->ObjectToDecompress, c.received);
        EXPECT_FALSE(converter.UploadData);
    }
}

TEST(ZipConverterTest, KeepsTheDigestFoundEvenWhenTheCheckFails) {
    ZipConverter converter;
    std::vector<uint8_t> block = *converter.ConvertStringToZip("abc");
    // Index 2 is the first byte after the zlib header. Flipping a bit there breaks the match but
    // leaves the 16 digest bytes at the end as they were.
    block[2] ^= 1;
    EXPECT_FALSE(converter.ConvertZipToString(engine::Json(block)));
    EXPECT_EQ(converter.DownloadData->Checksum, std::vector<uint8_t>(block.end() - 16, block.end()));
    // A failed unpacking must leave the record of the last packing alone.
    EXPECT_EQ(converter.UploadData->FileToCompress, "abc");

    // Two numbers are too few to hold a digest. The empty result also shows that the digest from
    // the call before isn't carried over.
    EXPECT_FALSE(converter.ConvertZipToString(engine::Json::array({1, 2})));
    EXPECT_TRUE(converter.DownloadData->Checksum.empty());
}

TEST(ZipConverterTest, RefusesABlockThatInflatesPastTheCap) {
    ZipConverter converter;
    converter.MaxUnpackedBytes = size_t{1} << 20;
    // With the cap at 1,048,576 bytes this text has 1,048,577, one too many. Its zeros compress to
    // a small block with a correct digest, so only the cap can refuse it.
    const std::string huge(converter.MaxUnpackedBytes + 1, '\0');
    engine::LogCapture log;
    EXPECT_FALSE(converter.ConvertZipToString(engine::Json(SignedBlock(engine::zip::compress(huge)))));
    EXPECT_TRUE(log.contains("larger than the cap")) << log.lines().at(0).text;
}

TEST(ZipConverterTest, CheckSaveOnDatabaseMatchesOnlyTheLastPackedSave) {
    ZipConverter converter;
    // Packed by another converter, so it is a valid block that this one has no record of.
    const std::vector<uint8_t> first = *ZipConverter().ConvertStringToZip(SlotText(1));
    EXPECT_FALSE(converter.CheckSaveOnDatabase(engine::Json(first)));  // nothing packed yet

    const std::vector<uint8_t> mine = *converter.ConvertStringToZip(SlotText(2));
    EXPECT_TRUE(converter.CheckSaveOnDatabase(engine::Json(mine)));
    EXPECT_FALSE(converter.CheckSaveOnDatabase(engine::Json(first)));
    EXPECT_FALSE(converter.CheckSaveOnDatabase(engine::Json("not a block")));

    // The right digest after a changed stream is no stored save.
    std::vector<uint8_t> forged = mine;
    // The digest at the end still equals that of the packed save, so comparing digests alone would
    // accept this block.
    forged[4] ^= 0x10;
    EXPECT_FALSE(converter.CheckSaveOnDatabase(engine::Json(forged)));

    // A new packing replaces the save that is compared, so the block that matched before no longer
    // does.
    converter.ConvertStringToZip(SlotText(3));
    EXPECT_FALSE(converter.CheckSaveOnDatabase(engine::Json(mine)));
}

}  // namespace
}  // namespace Root
