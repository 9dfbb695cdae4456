#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "game/data/profile/DownloadData.h"
#include "game/data/profile/UploadData.h"

namespace Root {

// The packed save form: a zlib stream of a save text followed by the 16-byte MD5 of that stream.
// Packs texts, unpacks received blocks (lists of numbers) after checking them, and remembers both.
class ZipConverter {
public:
    static constexpr size_t DefaultMaxUnpackedBytes = size_t{64} << 20;
    static constexpr size_t ChecksumLength = 16;

    // Largest text an unpacking may produce, in bytes; a block that inflates past it is refused.
    size_t MaxUnpackedBytes = DefaultMaxUnpackedBytes;

    // Set by every packing; none before the first.
    std::optional<Root::UploadData> UploadData;
    // Set by every unpacking; none before the first.
    std::optional<Root::DownloadData> DownloadData;

    // The packed block; none (logged) when packing fails.
    std::optional<std::vector<uint8_t>> ConvertStringToZip(const std::string& fileToCompress);
    // The unpacked text; none (logged) when the object is no valid block or its digest does not match.
    std::optional<std::string> ConvertZipToString(const engine::Json& objectToDecompress);
    // The same for a block already read into bytes; its digest goes into DownloadData.
    std::optional<std::string> ConvertBlockToString(std::span<const uint8_t> block);
    // Unpacks the object and tells whether its digest equals the one of the last packing.
    bool CheckSaveOnDatabase(const engine::Json& objectToDecompress);

    // The 16-byte MD5 of a stream, as a packed block carries it.
    static std::vector<uint8_t> ComputeChecksum(std::span<const uint8_t> input);

private:
    static bool CheckChecksum(std::span<const uint8_t> checksum, std::span<const uint8_t> checksumToCheck);
    std::vector<uint8_t> CreateZipWithChecksum(const std::string& fileToCompress);
};

}  // namespace Root
