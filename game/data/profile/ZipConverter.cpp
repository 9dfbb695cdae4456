/*
 * Packs a text into a zlib stream with its MD5 digest appended, and unpacks such a block after
 * checking the digest. Packing leaves its text and digest in UploadData and unpacking leaves its
 * input and digest in DownloadData, which lets CheckSaveOnDatabase compare the two. The helpers
 * report trouble by throwing; the conversion methods catch that, log it and return an empty
 * optional, so callers test the result.
 */
#include "game/data/profile/ZipConverter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/storage/md5.h"
#include "engine/storage/zip.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {
namespace {

constexpr std::string_view PackSuccess = "<color=green>Convert string to zip success</color>";
constexpr std::string_view PackFailure = "<color=red>Convert string to zip failed:\n</color>";
constexpr std::string_view UnpackSuccess = "<color=green>Convert zip to string success</color>";
constexpr std::string_view UnpackFailure = "<color=red>Convert zip to string failed:\n</color>";

// The error's message, and its inner error's after a line break when it carries one.
std::string Message(const std::exception& error) {
    std::string message = error.what();
    try {
        // Goes one level deep. A failed inflation thus logs the general message, then zlib's
        // reason on the next line.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        message += "\n" + std::string(inner.what());
    } catch (...) {
        // An inner error without a message adds nothing.
    }
    return message;
}

void LogFailure(std::string_view line, const std::exception& error) {
    ROOT_DebugManager::Info(std::string(line) + Message(error));
}

// zlib's reason becomes the inner error of the failed unpacking.
[[noreturn]] void ThrowInflateFailure(const std::string& reason) {
    // Thrown and caught at once because throw_with_nested attaches the exception being handled at
    // that moment.
    try {
        throw std::runtime_error(reason);
    } catch (const std::runtime_error&) {
        std::throw_with_nested(std::runtime_error("The received block could not be inflated."));
    }
}

// Accepts lower-case digits only: 'a' gives 10 and 'f' gives 15, while 'A' throws.
uint8_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
    throw std::runtime_error("MD5 gave an unexpected digit.");
}

// Whole numbers pass even when written as 7.0; 7.5, -1 and 256 are refused, and the error names
// the element's index.
uint8_t ToByte(const engine::Json& element, size_t index) {
    if (element.is_number()) {
        const double value = element.get<double>();
        if (value >= 0 && value <= 255 && std::floor(value) == value) return static_cast<uint8_t>(value);
    }
    throw std::invalid_argument("Element " + std::to_string(index) +
                                " of the received list is not a number from 0 to 255.");
}

std::vector<uint8_t> ReadBytes(const engine::Json& object) {
    if (!object.is_array()) throw std::invalid_argument("The received object is not a list of numbers.");
    std::vector<uint8_t> bytes;
    bytes.reserve(object.size());
    for (size_t i = 0; i < object.size(); ++i) bytes.push_back(ToByte(object[i], i));
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ZipConverter::ConvertStringToZip(const std::string& fileToCompress) {
    try {
        std::vector<uint8_t> block = CreateZipWithChecksum(fileToCompress);
        ROOT_DebugManager::Info(std::string(PackSuccess));
        return block;
    } catch (const std::exception& error) {
        LogFailure(PackFailure, error);
        return std::nullopt;
    }
}

std::optional<std::string> ZipConverter::ConvertZipToString(const engine::Json& objectToDecompress) {
    // Recorded before the bytes are read, so an object that is no byte list is still remembered,
    // with an empty digest.
    DownloadData = Root::DownloadData{objectToDecompress, {}};
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadBytes(objectToDecompress);
    } catch (const std::exception& error) {
        LogFailure(UnpackFailure, error);
        return std::nullopt;
    }
    return ConvertBlockToString(bytes);
}

std::optional<std::string> ZipConverter::ConvertBlockToString(std::span<const uint8_t> bytes) {
    // A direct call has no received object to record, so an empty record is made if there is none.
    // Clearing the digest keeps an earlier block's digest from surviving a block that is too
    // short.
    if (!DownloadData) DownloadData.emplace();
    DownloadData->Checksum.clear();
    try {
        // Has to come before the subtraction below, which would otherwise point in front of the
        // block.
        if (bytes.size() < ChecksumLength) {
            throw std::invalid_argument("The received block holds " + std::to_string(bytes.size()) +
                                        " bytes, fewer than its 16-byte checksum.");
        }
        // In a block of 100 bytes the stream is bytes 0 to 83 and the digest bytes 84 to 99.
        const auto streamEnd = bytes.end() - ChecksumLength;
        DownloadData->Checksum.assign(streamEnd, bytes.end());
        const std::span<const uint8_t> stream(bytes.begin(), streamEnd);
        // Checked before inflating, so a damaged stream is refused without being unpacked.
        if (!CheckChecksum(ComputeChecksum(stream), DownloadData->Checksum)) {
            throw std::runtime_error("Checksums are not equal. Try log in again.");
        }
        std::string reason;
        std::optional<std::string> text = engine::zip::inflate(stream, MaxUnpackedBytes, &reason);
        if (!text) ThrowInflateFailure(reason);
        ROOT_DebugManager::Info(std::string(UnpackSuccess));
        return text;
    } catch (const std::exception& error) {
        LogFailure(UnpackFailure, error);
        return std::nullopt;
    }
}

bool ZipConverter::CheckSaveOnDatabase(const engine::Json& objectToDecompress) {
    // A block whose stream does not match its digest is no stored save, whatever digest it carries.
    const bool unpacked = ConvertZipToString(objectToDecompress).has_value();
    // The unpacking has to run first, as its success guarantees the DownloadData read below. An
    // empty upload digest means the last packing failed before computing one, so there is nothing
    // to compare with.
    if (!unpacked || !UploadData || UploadData->Checksum.empty()) return false;
    return CheckChecksum(UploadData->Checksum, DownloadData->Checksum);
}

// Lengths count too: a shorter digest is unequal even when its bytes match the start of the longer
// one.
bool ZipConverter::CheckChecksum(std::span<const uint8_t> checksum, std::span<const uint8_t> checksumToCheck) {
    return std::equal(checksum.begin(), checksum.end(), checksumToCheck.begin(), checksumToCheck.end());
}

std::vector<uint8_t> ZipConverter::ComputeChecksum(std::span<const uint8_t> input) {
    const std::string hex = engine::md5Hex({reinterpret_cast<const char*>(input.data()), input.size()});
    if (hex.size() != 2 * ChecksumLength) throw std::runtime_error("MD5 could not be computed.");
    std::vector<uint8_t> digest(ChecksumLength);
    for (size_t i = 0; i < ChecksumLength; ++i) {
        // Two hex digits make one byte, the first being the high half: "a7" gives 10 * 16 + 7 =
        // 167.
        digest[i] = static_cast<uint8_t>(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
    }
    return digest;
}

std::vector<uint8_t> ZipConverter::CreateZipWithChecksum(const std::string& fileToCompress) {
    // Replaces the previous record at once, so a packing that fails leaves the new text with an
    // empty digest and not an older one.
    UploadData = Root::UploadData{fileToCompress, {}};
    std::vector<uint8_t> block = engine::zip::compress(fileToCompress);
    // Even an empty text compresses to a few bytes of zlib framing, so an empty block can only
    // mean failure.
    if (block.empty()) throw std::runtime_error("zlib could not compress the text.");
    // Computed before the digest is appended, since it covers the stream alone: a 500-byte stream
    // becomes a 516-byte block.
    UploadData->Checksum = ComputeChecksum(block);
    block.insert(block.end(), UploadData->Checksum.begin(), UploadData->Checksum.end());
    return block;
}

}  // namespace Root
