#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace Root {

// How a level's parts add score to the mode's main gameplay; the gameplay core implements it.
class IMainGameplayScoring {
public:
    virtual void AddScore(uint32_t score, engine::GameObject* scoreSource, bool showLabel,
                          bool showScoreOnBubble) = 0;
    // A nested minigame ended: its score and premium reward go to the main gameplay.
    virtual void AddNestedScore() = 0;
    virtual void AddNestedPremiumResource() = 0;

protected:
    ~IMainGameplayScoring() = default;
};

}  // namespace Root
