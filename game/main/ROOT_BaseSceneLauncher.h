#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/debug/DebugData.h"

namespace Root {

// Placed in a content scene: when that scene is opened on its own (no main manager yet) it names the
// scene's level as the debug start and opens the base scene, which then boots straight into it.
class ROOT_BaseSceneLauncher : public engine::Component {
public:
    bool useDebugLevel = true;
    std::string levelName;  // the level within the scene's location; "1" when empty
    Difficulty levelDifficulty = Difficulty::Easy;
    bool skipIntro = false;
    bool skipGameplay = false;
    bool skipOutro = false;

    void fields(engine::Fields& f) override;

    // Fills the main manager's debug data unless another one has been set.
    void SetDebugData();
    // The debug level id of the scene's location: "<locationNo>_<levelName>", "" for no location number.
    virtual std::string PrepareDebugLevel(int locationNo);

protected:
    void awake() override;

    Root::DebugData* _debugData = nullptr;
};

}  // namespace Root
