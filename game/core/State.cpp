/*
 * Implements what all states share: pausing, and routines that run on the manager but belong to
 * the state. startRoutine wraps each routine with the state's token and records its handle; Leave
 * stops those still recorded.
 */
#include "game/core/State.h"

#include <utility>

#include "game/core/ROOT_DebugManager.h"
#include "game/core/StateManager.h"

namespace Root {
namespace {

// The parameter is the point: the frame keeps the state's token until the routine ends or is stopped.
engine::Routine HoldWhileRunning([[maybe_unused]] std::shared_ptr<const bool> keepAlive, engine::Routine routine) {
    co_await std::move(routine);
}

}  // namespace

State::State() : _keepAlive(std::make_shared<const bool>(true)) {}

engine::Routine State::Init() { co_await engine::NextFrame{}; }

engine::Routine State::Run() { co_await engine::NextFrame{}; }

void State::Pause() {
    _isPaused = true;
    OnPause();
}

// The hook runs before the flag clears, so OnResume, like OnPause, sees IsPaused as true.
void State::Resume() {
    OnResume();
    _isPaused = false;
}

void State::Connect(StateManager& manager) { stateManager = &manager; }

engine::RoutineHandle State::startRoutine(engine::Routine routine) {
    StateManager* manager = stateManager.get();
    if (_hasLeft || !manager) {
        ROOT_DebugManager::Warn("State::startRoutine: the state has left its stack or has no manager; "
                                "routine not started.");
        return {};
    }
    // Ended routines are dropped at each start, which keeps the list from growing in a long-lived
    // state.
    std::erase_if(_routines, [](const engine::RoutineHandle& handle) { return !handle.isRunning(); });
    engine::RoutineHandle handle = manager->startRoutine(KeepingAlive(std::move(routine)));
    if (handle.isRunning()) _routines.push_back(handle);
    return handle;
}

engine::Routine State::KeepingAlive(engine::Routine routine) const {
    return HoldWhileRunning(_keepAlive, std::move(routine));
}

void State::Leave() {
    // Set before the stops, so a routine requested while they run is refused and cannot change the
    // list during the loop.
    _hasLeft = true;
    // Without a manager its routines have already ended with their host.
    if (StateManager* manager = stateManager.get()) {
        for (engine::RoutineHandle& handle : _routines) manager->stopRoutine(handle);
    }
    _routines.clear();
}

}  // namespace Root
