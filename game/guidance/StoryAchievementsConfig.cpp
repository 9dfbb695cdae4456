#include "game/guidance/StoryAchievementsConfig.h"

#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/guidance/ROOT_StoryAchievement.h"

namespace Root {

ENGINE_REGISTER(Root, StoryAchievementsConfig, engine::Component)

void StoryAchievementsConfig::Init() {
    storyAchievements.clear();
    for (ROOT_StoryAchievement* achievement : gameObject().getComponents<ROOT_StoryAchievement>()) {
        storyAchievements.emplace_back(achievement);
    }
    _initialized = true;
}

void ROOT_ConfigManager::SetStoryAchievementsConfig(Root::StoryAchievementsConfig* value) { _storyAchievementsConfig = value; }

namespace {
using Configs = ROOT_ConfigManager;
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet =
    Configs::SetFindingStep<StoryAchievementsConfig, &Configs::SetStoryAchievementsConfig>(Configs::ConfigStep::StoryAchievements);
}  // namespace

}  // namespace Root
