// Skeleton files.
#include "engine/anim/skeleton_data.h"
#include "fuzz_input.h"

// The result is dropped; an exception that leaves parse counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::SkeletonData::parse(fuzz::text(data, size), "fuzz");
    return 0;
}
