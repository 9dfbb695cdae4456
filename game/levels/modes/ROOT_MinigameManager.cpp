/*
 * Gathers the minigames under the root objects of the loaded level scenes into a map keyed by
 * object name, so that other code can look them up. Init rebuilds the map from nothing, then sets
 * the visibility of each gathered minigame and checks its tutorial data. Lookups read that map and
 * give null for a name it does not hold. The set of reported tutorial gaps outlives each rebuild,
 * which keeps a replay from repeating the same warnings.
 */
#include "game/levels/modes/ROOT_MinigameManager.h"

#include <set>
#include <string>


#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/levels/modes/MinigameAutoplay.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MinigameManager, engine::Component)

ROOT_MinigameManager* Managers::MinigameManager() {
    return Managers::Lookup<ROOT_MinigameManager>();
}

namespace {

// A location scene (its name is the location number, "_" and a name), or the scene the level's own
// template is made in.
bool IsLevelScene(const engine::Scene& scene) {
    if (scene.name() == CONSTANTS::SpawnedObjectsSceneName()) return true;
    int locationNo = -1;
    FUNCTIONS::SplitLocationName(scene.name(), locationNo);
    // Number 0 counts as a location too; only a negative number, such as the -1 set above, rules
    // the scene out.
    return locationNo >= 0;
}

std::string Formatted(const char* pattern, const std::string& name) {
    std::string text = pattern;
    // Only the first {0} is filled, and a pattern without one comes back unchanged.
    const size_t slot = text.find("{0}");
    return slot == std::string::npos ? text : text.replace(slot, 3, name);
}

void PromptAndLogWarning(const std::string& message) {
    if (ROOT_DebugManager* debug = Managers::DebugManager()) {
        debug->PromptWarning(message, true);
        debug->LogWarning(message);
        return;
    }
    ROOT_DebugManager::Warn(message);
}

}  // namespace

void ROOT_MinigameManager::Init() {
    minigames.clear();
    // The autoplay plays the minigames gathered here.
    MinigameAutoplay::Install();
    // Hidden minigames too: a replay in the same scenes finds the ones the last level hid.
    for (engine::Scene* scene : engine::SceneManager::loadedScenes()) {
        if (!IsLevelScene(*scene)) continue;
        for (engine::GameObject* root : scene->rootObjects()) {
            for (ROOT_Minigame* minigame : root->getComponentsInChildren<ROOT_Minigame>(true)) Register(*minigame);
        }
    }
    for (const auto& [name, minigame] : minigames) {
        minigame->gameObject().setActive(minigame->visibleBeforeStart);
        CheckTutorialData(*minigame);
    }
}

void ROOT_MinigameManager::Register(ROOT_Minigame& minigame) {
    // try_emplace keeps the first minigame of a name. A second one is only logged: it is not in
    // the map, so Init neither sets its visibility nor checks its tutorial.
    if (!minigames.try_emplace(minigame.name(), &minigame).second) {
        ROOT_DebugManager::Info("Duplicated minigame in the scene: " + minigame.name());
    }
}

void ROOT_MinigameManager::CheckTutorialData(const ROOT_Minigame& minigame) {
    const MinigameTutorialData& tutorial = minigame.MinigameTutorialData();
    // Equal flags mean that both parts are there, which is fine, or that both are missing, which
    // is warned about once. Past this block exactly one part is missing.
    if (tutorial.HasSprite() == tutorial.HasText()) {
        const std::string missing = Formatted("MinigameTutorialData for minigame {0} is not definied!", minigame.Name());
        if (!tutorial.HasSprite() && _reportedTutorialGaps.insert(missing).second) ROOT_DebugManager::Warn(missing);
        return;
    }
    const std::string half = Formatted(tutorial.HasText()
                                           ? "Text id for minigame {0} in MinigameTutorialData is definied but image is not!"
                                           : "Image for minigame {0} in MinigameTutorialData is definied but text id is not!",
                                       minigame.Name());
    if (_reportedTutorialGaps.insert(half).second) PromptAndLogWarning(half);
}

bool ROOT_MinigameManager::TryGetMinigame(const std::string& name, ROOT_Minigame*& minigame) const {
    const auto found = minigames.find(name);
    // The stored pointer can be null although the name is found, once the minigame is destroyed;
    // that counts as not found.
    minigame = found == minigames.end() ? nullptr : found->second.get();
    return minigame != nullptr;
}

}  // namespace Root
