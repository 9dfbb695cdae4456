#include "game/guidance/ROOT_AchievementsConfig.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/guidance/ROOT_Achievement.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsConfig, engine::Component)

engine::GameObject* ROOT_AchievementsConfig::AchievementsTemplate() const {
    const engine::GameObject& own = gameObject();
    return own.childCount() > 0 ? own.child(0) : nullptr;
}

void ROOT_AchievementsConfig::Init() {
    achievements.clear();
    if (const engine::GameObject* achievementsTemplate = AchievementsTemplate()) {
        for (ROOT_Achievement* achievement : achievementsTemplate->getComponents<ROOT_Achievement>()) {
            achievements.emplace_back(achievement);
        }
    }
    for (const engine::Ptr<ROOT_Achievement>& achievement : achievements) {
        if (achievement) achievement->Init();
    }
    initialized = true;
}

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
