#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Root {

// What the packed save form last packed: the text and the 16-byte digest of its zlib stream.
struct UploadData {
    std::string FileToCompress;
    std::vector<uint8_t> Checksum;  // empty until the packing got this far
};

}  // namespace Root
