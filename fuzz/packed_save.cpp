// Packed saves: a zlib stream and its digest.
#include "fuzz_input.h"
#include "game/data/ZipConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    Root::ZipConverter converter;
    converter.ConvertBlockToString({data, size});
    return 0;
}
