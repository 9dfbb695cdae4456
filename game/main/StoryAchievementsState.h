#pragma once

#include <string>

#include "game/core/states/State.h"

namespace Root {

// The story achievements scene shown above the collectibles; pushed after a fade-out, popped on escape.
class StoryAchievementsState : public State {
public:
    static inline const std::string STORY_ACHIEVEMENTS_SCENE_NAME = "story_achievements";

    StateType PrevStateType() const override;
    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;
};

}  // namespace Root
