// Scene files and prefabs (one format).
#include "engine/core/scene_file.h"
#include "engine/core/game_object.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::SceneFile::buildPrefab(fuzz::text(data, size), "fuzz");
    return 0;
}
