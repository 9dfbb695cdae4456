#pragma once

#include "engine/core/component.h"

namespace Root {

// Controller and cursor input and the input blockers.
class ROOT_InputManager : public engine::Component {
public:
    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}
};

}  // namespace Root
