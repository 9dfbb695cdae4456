#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/app.h"
#include "engine/core/loop.h"
#include "game/core/DebugData.h"
#include "game/main/ROOT_MainManager.h"
#include "game/data/MechanicsConnector.h"

namespace Root::testing_support {

// Forgets what an earlier boot left in static state: app requests, game modes, the main configuration
// and the debug start.
inline void resetBootState() {
    engine::app::reset();
    Mechanics::MechanicsConnector::ResetForTests();
    ROOT_MainManager::SetConfig(nullptr);
    ROOT_MainManager::DebugData() = DebugData{};
}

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
