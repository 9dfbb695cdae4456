#include "game/guidance/ROOT_AchievementsConfig.h"

#include "engine/core/find.h"
#include "engine/data/type_registry.h"
#include "game/core/CONSTANTS.h"
#include "game/core/ROOT_ConfigManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsConfig, engine::Component)

void ROOT_ConfigManager::SetAchievementsConfig(Root::ROOT_AchievementsConfig* value) { _achievementsConfig = value; }

namespace {
// The configuration manager finds this component at its place in the start-up order; it is initialised
// only while achievements are switched on.
void FindAchievements(ROOT_ConfigManager& configs) {
    ROOT_AchievementsConfig* found = engine::findObjectOfType<ROOT_AchievementsConfig>();
    configs.SetAchievementsConfig(found);
    if (found && CONSTANTS::IF_ENABLE_ACHIEVEMENTS) found->Init();
}

const bool configStepSet =
    (ROOT_ConfigManager::SetConfigStep(ROOT_ConfigManager::ConfigStep::Achievements, FindAchievements), true);
}  // namespace

}  // namespace Root
