#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/guidance/ROOT_CollectiblesSceneManager.h"
#include "game/core/states/State.h"

namespace Root {

// The collectibles scene shown above the map; pushed after a fade-out, popped on escape.
class CollectiblesState : public State {
public:
    static inline const std::string COLLECTIBLES_SCENE_NAME = "collectibles";

    StateType PrevStateType() const override;
    engine::Routine Init() override;
    void Clear() override;
    void OnPause() override;
    void OnResume() override;
    void OnTransition() override;

    // The collectibles scene's manager; nullptr when the scene has none.
    ROOT_CollectiblesSceneManager* CollectiblesSceneManager() const { return _collectiblesSceneManager.get(); }

private:
    engine::Ptr<ROOT_CollectiblesSceneManager> _collectiblesSceneManager;
};

}  // namespace Root
