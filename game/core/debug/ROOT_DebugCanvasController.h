#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Root {

// The debug canvas: it hands its debug screen and debug panels to the debug manager when it is created.
class ROOT_DebugCanvasController : public engine::Component {
public:
    engine::Ptr<engine::GameObject> debugScreen;       // shown while timeline errors are listed
    engine::Ptr<engine::GameObject> commonDebugPanel;  // the panel of the game-wide debug actions
    engine::Ptr<engine::GameObject> levelDebugPanel;   // the panel of the level's timeline actions

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
};

}  // namespace Root
