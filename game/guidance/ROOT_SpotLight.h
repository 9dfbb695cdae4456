#pragma once

#include "engine/core/component.h"

namespace Root {

// The tutorial spotlight: a copy of the UI manager's spotlight template lights the object a tutorial
// step points at.
class ROOT_SpotLight : public engine::Component {
public:
    // It is shown: its object is active in the scene.
    bool Active() const;
};

}  // namespace Root
