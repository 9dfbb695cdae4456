#pragma once

#include "engine/core/component.h"

namespace Root {

// The tutorial spotlight: a copy of the UI manager's spotlight template lights the object a tutorial
// step points at.
class ROOT_SpotLight : public engine::Component {
public:
    // True while it lights something: its object is shown.
    bool Active() const;
};

}  // namespace Root
