#include "game/guidance/StoryAchievementsConfig.h"

#include "engine/data/type_registry.h"
#include "game/core/ROOT_ConfigManager.h"

namespace Root {

ENGINE_REGISTER(Root, StoryAchievementsConfig, engine::Component)

void ROOT_ConfigManager::SetStoryAchievementsConfig(Root::StoryAchievementsConfig* value) { _storyAchievementsConfig = value; }

namespace {
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet = (ROOT_ConfigManager::SetConfigStep(ROOT_ConfigManager::ConfigStep::StoryAchievements,
                                                               [](ROOT_ConfigManager& configs) {
    configs.SetStoryAchievementsConfig(ROOT_ConfigManager::FindAndInit<StoryAchievementsConfig>());
                                                               }),
                            true);
}  // namespace

}  // namespace Root
