// Input scripts, loaded and played for a few samples so that their events apply.
#include "engine/input/input_state.h"
#include "engine/input/scripted_input.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::ScriptedInput input;
    if (!input.loadText(fuzz::text(data, size))) return 0;
    engine::InputState state;
    for (int frame = 0; frame < 4 && !input.finished(); ++frame) input.sample(state);
    return 0;
}
