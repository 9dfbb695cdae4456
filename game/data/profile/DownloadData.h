#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/json.h"

namespace Root {

// What the packed save form last received: the object as it came and the digest found at its end.
struct DownloadData {
    engine::Json ObjectToDecompress;
    std::vector<uint8_t> Checksum;  // empty when the object yielded no digest
};

}  // namespace Root
