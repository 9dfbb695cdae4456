#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/loop.h"

namespace engine::testutil {

// Ticks frames of dt seconds until done() holds or `frames` frames have run; true when done. Shipped
// files are read as each frame starts, so a read lands on the same frame every run: no real waiting.
inline bool tickUntil(Loop& loop, const std::function<bool()>& done, int frames = 5000, double dt = 0.25) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        loop.tick(dt);
    }
    return done();
}

// The same for work done outside the frames (another thread's server answering): each frame also lets
// a little real time pass.
inline bool tickUntilAnswered(Loop& loop, const std::function<bool()>& done, int frames = 5000) {
    return tickUntil(loop, [&done] {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }, frames);
}

}  // namespace engine::testutil
