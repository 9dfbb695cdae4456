#pragma once

#include "engine/core/component.h"

namespace Root {

// Shows the level's hints: a pointer at what the mode's hint logic picks, after a cooldown.
class ROOT_HintManager : public engine::Component {
public:
    // Prepares the level's hints; the level's init state calls it.
    virtual void Init() {}
    // Forgets the level's hints; the level's clear state calls it.
    virtual void Clear() {}
};

}  // namespace Root
