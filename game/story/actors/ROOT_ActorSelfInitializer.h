#pragma once

#include "engine/core/component.h"

namespace Root {

// Initialises the actor of its object, for actors that no timeline event spawns.
class ROOT_ActorSelfInitializer : public engine::Component {
protected:
    void start() override;
};

}  // namespace Root
