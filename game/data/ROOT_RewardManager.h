#pragma once

#include "engine/core/component.h"

namespace Root {

// Turns reward contents into flying reward icons.
class ROOT_RewardManager : public engine::Component {
public:
    // Called by the registry once per found component, on its first request.
    virtual void Init() {}
};

}  // namespace Root
