#pragma once

#include "engine/base/math.h"
#include "game/story/actors/ROOT_PathTarget.h"

namespace TimeManagement {

// The time-management base of every place a worker or customer walks to: it picks what blinks when the
// place is highlighted (the items on it, or the customer and its group).
class TM_PathTarget : public Root::ROOT_PathTarget {
public:
    // Colour of the place's marker in debug views.
    virtual engine::Color DebugMaterial() const { return {0, 0, 0, 1}; }

protected:
    // The forced list; else every sprite when no item lies under the place; else the sprites of its active
    // items that are not cookers.
    Sprites GetSpriteRenderersToBlink() const override;
    // The customer group's actors at an order target, else an actor standing on the place; then its own.
    Meshes GetMeshRenderersToBlink() const override;
};

}  // namespace TimeManagement
