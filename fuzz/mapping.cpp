// Controller mapping files.
#include "engine/input/controllers.h"
#include "fuzz_input.h"

// reset() follows the load so that one input's mappings do not carry over into the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::Controllers::loadMappingText(fuzz::text(data, size), "fuzz");
    engine::Controllers::reset();
    return 0;
}
