#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/loop.h"
#include "game/core/ROOT_MainManager.h"

namespace Root::testing_support {

// One frame of a booting game; sheet files are read on worker threads, so every frame also gives
// them a moment.
inline void tickBoot(engine::Loop& loop) {
    loop.tick(0.25);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// Ticks until the condition holds, start-up fails or the frame budget is spent.
inline bool runBootUntil(engine::Loop& loop, const std::function<bool()>& done, int frames = 4000) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        if (ROOT_MainManager::BootFailure()) return false;
        tickBoot(loop);
    }
    return done();
}

}  // namespace Root::testing_support
