#pragma once

#include "engine/input/scripted_input.h"

namespace app {

// What a scripted input's "wait" events can wait for: the game's screens as a player sees them, so one
// script plays through loads and cutscenes of any length.
std::map<std::string, engine::ScriptedInput::Condition, std::less<>> scriptConditions();

}  // namespace app
