// Packed saves: a zlib stream and its digest. Each input is tried as a whole block, and signed as a
// stream with its own digest, so mutations reach the inflation behind the checksum.
#include <vector>

#include "fuzz_input.h"
#include "game/data/profile/ZipConverter.h"

namespace {

std::vector<uint8_t> signedBlock(const uint8_t* data, size_t size) {
    std::vector<uint8_t> block(data, data + size);
    const std::vector<uint8_t> digest = Root::ZipConverter::ComputeChecksum({data, size});
    block.insert(block.end(), digest.begin(), digest.end());
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    Root::ZipConverter converter;
    converter.ConvertBlockToString({data, size});
    const std::vector<uint8_t> block = signedBlock(data, size);
    converter.ConvertBlockToString(block);
    return 0;
}
