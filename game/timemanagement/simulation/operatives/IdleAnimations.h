#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Root {
class ROOT_Actor;
}

namespace TimeManagement {

// The level's gameplay timeline is the one playing: workers idle only then.
bool GameplayTimelinePlays();

// Plays "idle" then "ambient" on the actor now and then, more likely the longer it waited past minTime,
// as long as the gameplay timeline plays; nothing when both times are equal.
engine::Routine RandomIdleAnimations(std::function<Root::ROOT_Actor*()> actor, float minTime, float maxTime);

}  // namespace TimeManagement
