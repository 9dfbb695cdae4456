#pragma once

#include "engine/ui/raycaster.h"

namespace engine {

// Lets pointer events reach 2D colliders: on a camera's object, it casts the camera's ray through the pointer
// and reports the colliders it meets, front-most (nearest the camera) first.
class Physics2DRaycaster : public BaseRaycaster {
public:
    // Layers it sees, together with the camera's culling mask; every layer by default.
    int eventMask = -1;

    void raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;

    void fields(Fields& fields) override;
};

}  // namespace engine
