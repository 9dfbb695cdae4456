#pragma once

#include <functional>

#include "engine/base/app.h"
#include "engine/core/loop.h"
#include "engine/core/tests/tick_until.h"
#include "game/core/debug/DebugData.h"
#include "game/main/ROOT_MainManager.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Root::testing_support {

// Forgets what an earlier boot left in static state: app requests, game modes, the main configuration
// and the debug start.
inline void resetBootState() {
    engine::app::reset();
    Mechanics::MechanicsConnector::ResetForTests();
    ROOT_MainManager::SetConfig(nullptr);
    ROOT_MainManager::DebugData() = DebugData{};
}

// One frame of a booting game.
inline void tickBoot(engine::Loop& loop) { loop.tick(0.25); }

// Ticks until the condition holds, start-up fails or the frame budget is spent.
inline bool runBootUntil(engine::Loop& loop, const std::function<bool()>& done, int frames = 4000) {
    engine::testutil::tickUntil(loop, [&done] { return done() || ROOT_MainManager::BootFailure().has_value(); },
                                frames);
    return done();
}

}  // namespace Root::testing_support
