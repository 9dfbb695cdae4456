// Packed saves: a zlib stream and its digest. Each input is tried as a whole block, and signed as a
// stream with its own digest, so mutations reach the inflation behind the checksum.
#include <string>
#include <vector>

#include "engine/storage/md5.h"
#include "fuzz_input.h"
#include "game/data/ZipConverter.h"

namespace {

std::vector<uint8_t> signedBlock(const uint8_t* data, size_t size) {
    std::vector<uint8_t> block(data, data + size);
    const std::string hex = engine::md5Hex(fuzz::text(data, size));
    for (size_t i = 0; i + 1 < hex.size(); i += 2) block.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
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
