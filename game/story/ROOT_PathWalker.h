#pragma once

#include "engine/core/component.h"
#include "game/levels/IPathWalker.h"

namespace Root {

// Walks its object along the movement graph. So far only its object, which the event log names, and
// a walk that has nothing to stop.
class ROOT_PathWalker : public engine::Component, public IPathWalker {
public:
    void Freeze() override {}
    void Resume() override {}
    // The walk's step, which the actor runs after every frame before its mover's.
    virtual void OnUpdate() {}
};

}  // namespace Root
