/*
 * Supplies the one-frame default routines of states and their pause flag.
 */
#include "game/core/states/State.h"

#include "game/core/states/StateManager.h"

namespace Root {

engine::Routine State::Init() { co_await engine::NextFrame{}; }

engine::Routine State::Run() { co_await engine::NextFrame{}; }

void State::Pause() {
    _isPaused = true;
    OnPause();
}

void State::Resume() {
    // The hook runs before the flag drops, so IsPaused is still true inside OnResume, as it is
    // inside OnPause.
    OnResume();
    _isPaused = false;
}

void State::Connect(StateManager& manager) { stateManager = &manager; }

}  // namespace Root
