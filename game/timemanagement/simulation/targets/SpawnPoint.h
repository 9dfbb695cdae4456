#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/story/actors/ROOT_MovementGraphNode.h"

namespace TimeManagement {

// Marker "Spawn_" + an actor's name: where an operative is placed when it stands on no node.
class SpawnPoint : public engine::Component {
public:
    engine::Ptr<Root::ROOT_MovementGraphNode> spawn;
    std::vector<engine::Ptr<Root::ROOT_MovementGraphNode>> followerSpawns;
    bool _debugMode = false;

    void fields(engine::Fields& f) override;

protected:
    // Copies the debug flag.
    void start() override;
};

}  // namespace TimeManagement
