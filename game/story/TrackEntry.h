#pragma once

#include <string>

namespace Root {

// One animation playing on one track of an actor's skeleton. Stands in for the skeletal runtime's
// record until the platform layer offers it; so far only the animation's name.
struct TrackEntry {
    std::string animationName;
};

}  // namespace Root
