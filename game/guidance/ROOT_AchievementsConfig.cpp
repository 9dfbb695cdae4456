/*
 * Collects the achievement components of a template object into one list and fills them from the
 * selected profile slot. Init has to run first, because loading, fixing and the unclaimed check
 * all walk that list and find nothing while it is empty. LoadAchievements then brings the stored
 * keys into one form and matches each achievement to its count and seen flag by Type(). A
 * configuration step registered during static initialisation finds the component and hands it to
 * the configuration manager.
 */
#include "game/guidance/ROOT_AchievementsConfig.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/base/app.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_Achievement.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsConfig, engine::Component)

engine::GameObject* ROOT_AchievementsConfig::AchievementsTemplate() const {
    const engine::GameObject& own = gameObject();
    return own.childCount() > 0 ? own.child(0) : nullptr;
}

void ROOT_AchievementsConfig::Init() {
    // Clearing first lets a repeated Init rebuild the list rather than append every achievement a
    // second time.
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

namespace {

// Progress saved before the great-service stages were put in order still counts.
const std::string SERVE_SATISFIED_KEY = "_TimeManagement.TM_AchievementServeSatisfied_ach_greatservice_name_";

// Rewrites the slot's own counts under keys without blanks (of two keys that collapse, the last wins).
void StripStoredKeys(std::map<std::string, int>& counts) {
    // Keys of a std::map cannot be changed in place, so a second map is filled and moved over the
    // profile's own.
    std::map<std::string, int> stripped;
    for (const auto& [key, value] : counts) stripped[ROOT_Achievement::WithoutBlanks(key)] = value;
    counts = std::move(stripped);
}

// Unlike the counts, the profile's seen set stays as it was: only the returned copy has stripped
// keys.
std::set<std::string> StrippedSeen(const std::set<std::string>& seen) {
    std::set<std::string> stripped;
    for (const std::string& key : seen) stripped.insert(ROOT_Achievement::WithoutBlanks(key));
    return stripped;
}

// Moves an achievement from the key ending in 50_100_150 to the one ending in 50_150_100, but only
// if the slot holds a count under the latter; otherwise it keeps its key. The counts must already
// be stripped, as the lookup is by exact key.
void MigrateKey(ROOT_Achievement& achievement, const std::map<std::string, int>& counts) {
    const std::string& package = engine::app::platform().packageIdentifier;
    const std::string older = package + SERVE_SATISFIED_KEY + "50_150_100";
    if (achievement.Type() == package + SERVE_SATISFIED_KEY + "50_100_150" && counts.contains(older)) {
        achievement.SetType(older);
    }
}

}  // namespace

void ROOT_AchievementsConfig::LoadAchievements() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    std::map<std::string, int>& counts = profile->GetAchievements();
    StripStoredKeys(counts);
    const std::set<std::string> seen = StrippedSeen(profile->GetSeenAchievements(true));
    for (const engine::Ptr<ROOT_Achievement>& achievement : achievements) {
        if (!achievement) continue;
        // This may change Type(), so it has to come before the two lookups that use it.
        MigrateKey(*achievement, counts);
        const auto found = counts.find(achievement->Type());
        // A key missing from the slot loads as 0 and unseen, so nothing from a previously loaded
        // slot lingers.
        achievement->LoadState(found == counts.end() ? 0 : found->second, seen.contains(achievement->Type()));
    }
}

void ROOT_AchievementsConfig::FixAchievements() {
    for (const engine::Ptr<ROOT_Achievement>& achievement : achievements) {
        if (achievement) achievement->Fix();
    }
}

bool ROOT_AchievementsConfig::IsAnyUnclaimedAchievement() const {
    return std::any_of(achievements.begin(), achievements.end(),
                       [](const engine::Ptr<ROOT_Achievement>& a) { return a && a->HasRewardToClaim(); });
}

void ROOT_ConfigManager::SetAchievementsConfig(Root::ROOT_AchievementsConfig* value) { _achievementsConfig = value; }

namespace {
// The configuration manager finds this component at its place in the start-up order; it is initialised
// only while achievements are switched on.
void FindAchievements(ROOT_ConfigManager& configs) {
    ROOT_AchievementsConfig* found = engine::findObjectOfType<ROOT_AchievementsConfig>();
    // Set even when nothing was found, so the manager then holds null.
    configs.SetAchievementsConfig(found);
    if (found && CONSTANTS::IF_ENABLE_ACHIEVEMENTS) found->Init();
}

// The comma expression yields true, which lets a constant's initialiser carry out the
// registration.
const bool configStepSet =
    (ROOT_ConfigManager::SetConfigStep(ROOT_ConfigManager::ConfigStep::Achievements, FindAchievements), true);
}  // namespace

}  // namespace Root
