// Written random expressions.
#include <stdexcept>

#include "fuzz_input.h"
#include "game/data/sheets/RandomExprParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    try {
        Root::RandomExprParser().Parse(fuzz::text(data, size));
    } catch (const std::runtime_error&) {
        // the parser's way of refusing a text
    }
    return 0;
}
