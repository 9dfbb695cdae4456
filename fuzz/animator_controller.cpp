// Animator controller files.
#include "engine/anim/animator_controller.h"
#include "fuzz_input.h"

// The sink is replaced before parsing, so messages about malformed input go nowhere.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::AnimatorControllers::parse(fuzz::text(data, size), "fuzz");
    return 0;
}
