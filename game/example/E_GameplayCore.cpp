/*
 * Keeps the score of the example mode and lowers the first star's threshold to 0 after either base
 * Init, so a value set there can't remain.
 */
#include "game/example/E_GameplayCore.h"

#include <algorithm>

#include "engine/data/type_registry.h"

namespace Example {

ENGINE_REGISTER(Example, E_GameplayCore, Mechanics::BaseGameplayCore)

void E_GameplayCore::Init() {
    BaseGameplayCore::Init();
    star1Thresholds = 0;
}

void E_GameplayCore::Init(const MinigameParameters& parameters) {
    BaseGameplayCore::Init(parameters);
    star1Thresholds = 0;
}

void E_GameplayCore::AddScore(uint32_t added, engine::GameObject* /*scoreSource*/, bool /*showLabel*/,
                              bool /*showScoreOnBubble*/) {
    score += added;
}

// With a score of 50, a new score of 30 leaves 50 and one of 80 gives 80.
void E_GameplayCore::AdjustScore(uint32_t newScore) { score = std::max(score, newScore); }

}  // namespace Example
