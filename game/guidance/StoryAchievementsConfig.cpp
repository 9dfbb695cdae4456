#include "game/guidance/StoryAchievementsConfig.h"

#include "engine/data/type_registry.h"
#include "game/core/ROOT_ConfigManager.h"

namespace Root {

ENGINE_REGISTER(Root, StoryAchievementsConfig, engine::Component)

void ROOT_ConfigManager::SetStoryAchievementsConfig(Root::StoryAchievementsConfig* value) { _storyAchievementsConfig = value; }

namespace {
using Configs = ROOT_ConfigManager;
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet =
    Configs::SetFindingStep<StoryAchievementsConfig, &Configs::SetStoryAchievementsConfig>(Configs::ConfigStep::StoryAchievements);
}  // namespace

}  // namespace Root
