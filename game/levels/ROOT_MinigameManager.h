#pragma once

#include "engine/core/component.h"

namespace Root {

// Starts and tracks the minigames of a level.
class ROOT_MinigameManager : public engine::Component {
public:
    // Gathers the minigames of the loaded level; the level's init state calls it.
    void Init() {}
};

}  // namespace Root
