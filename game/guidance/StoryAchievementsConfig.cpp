/*
 * Collects the story achievement components of one object and fills them with the player's
 * progress. Init has to run before LoadAchievements, which walks the list Init builds and does
 * nothing while it is empty. Find is static and reaches the configured instance through the
 * configuration manager, so other code can look up a title without holding this component.
 */
#include "game/guidance/StoryAchievementsConfig.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_StoryAchievement.h"

namespace Root {

ENGINE_REGISTER(Root, StoryAchievementsConfig, engine::Component)

void StoryAchievementsConfig::Init() {
    // Clearing first lets Init run again without listing an achievement twice.
    storyAchievements.clear();
    for (ROOT_StoryAchievement* achievement : gameObject().getComponents<ROOT_StoryAchievement>()) {
        storyAchievements.emplace_back(achievement);
        achievement->Init();
    }
    _initialized = true;
}

ROOT_Achievement* StoryAchievementsConfig::Find(const std::string& title) {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const StoryAchievementsConfig* config = configs ? configs->StoryAchievementsConfig() : nullptr;
    if (!config) return nullptr;
    for (const engine::Ptr<ROOT_Achievement>& achievement : config->storyAchievements) {
        if (achievement && achievement->title == title) return achievement.get();
    }
    return nullptr;
}

void StoryAchievementsConfig::LoadAchievements() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    const std::map<std::string, int>& counts = profile->GetAchievements();
    const std::set<std::string> seen = profile->GetSeenAchievements(true);
    // Initialising this constant registers the step during static initialisation, without any call
    // from elsewhere.
    for (const engine::Ptr<ROOT_Achievement>& achievement : storyAchievements) {
        if (!achievement) continue;
        const auto found = counts.find(achievement->Type());
        // Both lookups use Type() as the key. An achievement with no stored count is loaded with
        // 0, so state left from an earlier load is overwritten too.
        achievement->LoadState(found == counts.end() ? 0 : found->second, seen.contains(achievement->Type()));
    }
}

bool StoryAchievementsConfig::AllStoryAchievementsUnlocked() const {
    // An entry whose component is gone counts as complete, so it cannot hold back the result.
    return std::all_of(storyAchievements.begin(), storyAchievements.end(),
                       [](const engine::Ptr<ROOT_Achievement>& a) { return !a || a->Complete(); });
}

void ROOT_ConfigManager::SetStoryAchievementsConfig(Root::StoryAchievementsConfig* value) { _storyAchievementsConfig = value; }

namespace {
using Configs = ROOT_ConfigManager;
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet =
    Configs::SetFindingStep<StoryAchievementsConfig, &Configs::SetStoryAchievementsConfig>(Configs::ConfigStep::StoryAchievements);
}  // namespace

}  // namespace Root
