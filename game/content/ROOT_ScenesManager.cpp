#include "game/content/ROOT_ScenesManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/type_registry.h"
#include "game/core/CONSTANTS.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_MainConfig.h"
#include "game/data/ILevelLauncher.h"
#include "game/data/MechanicsConnector.h"

namespace Root {

namespace {

ROOT_ScenesManager::LocationLookup& mainLocationLookup() {
    static ROOT_ScenesManager::LocationLookup lookup;
    return lookup;
}

std::string cutscenesSceneName() {
    if (const ROOT_MainConfig* config = IMainManagerServices::Config()) return config->CutscenesSceneName();
    return "00_cutscenes";
}

// The location number of an id of at least two "_"-separated parts.
std::optional<int> locationNumberOf(const std::string& contentID) {
    const std::vector<std::string> parts = engine::split(contentID, '_');
    if (parts.size() < 2) return std::nullopt;
    return engine::parseInt(parts.front());
}

std::string modeSceneOf(const Mechanics::MechanicsModel* model, int locationNo) {
    const Mechanics::MechanicConfigSpreadsheet* config = model ? model->ConfigSpreadsheet() : nullptr;
    const LocationsSheet* sheet = config ? config->LocationsSheet() : nullptr;
    if (!sheet) return "";
    const std::map<int, std::string>& scenes = sheet->LocationIdToLocationName();
    auto found = scenes.find(locationNo);
    return found == scenes.end() ? "" : found->second;
}

// The current mode's scene, or without a current mode the first found among the registered modes.
std::string modesSceneOf(int locationNo) {
    using Mechanics::MechanicsConnector;
    if (MechanicsConnector::IsMechanicConnected()) {
        return modeSceneOf(MechanicsConnector::CurrentMechanicsModel(), locationNo);
    }
    for (Mechanics::MechanicsEnum type : MechanicsConnector::AvailableMechanicsKeys()) {
        std::string scene = modeSceneOf(MechanicsConnector::GetMechanicsModel(type), locationNo);
        if (!scene.empty()) return scene;
    }
    return "";
}

}  // namespace

std::string ROOT_ScenesManager::GetSceneForContent(const std::string& contentID) const {
    if (contentID.empty()) return "";
    if (ILevelLauncher::IsContentCutscene(contentID)) return cutscenesSceneName();
    const std::optional<int> locationNo = locationNumberOf(contentID);
    if (!locationNo) return "";
    std::string scene;
    if (mainLocationLookup() && mainLocationLookup()(*locationNo, scene)) return scene;
    return modesSceneOf(*locationNo);
}

void ROOT_ScenesManager::SetMainLocationLookup(LocationLookup lookup) { mainLocationLookup() = std::move(lookup); }

engine::Routine ROOT_ScenesManager::LoadConfigScene() {
    const IMainManagerServices* main = Managers::MainManagerServices();
    const std::string name = main ? main->ConfigSceneName() : IMainManagerServices::DefaultConfigSceneName();
    co_await LoadScene(name);
    _isConfigSceneLoaded = IsSceneLoaded(name);
}

engine::Routine ROOT_ScenesManager::LoadSpawnedObjectsScene() {
    const std::string name = CONSTANTS::SpawnedObjectsSceneName();
    co_await LoadScene(name);
    if (engine::Scene* scene = engine::SceneManager::sceneByName(name)) engine::SceneManager::setActiveScene(*scene);
}

engine::Routine ROOT_ScenesManager::UnloadSpawnedObjectsScene() {
    const std::string name = CONSTANTS::SpawnedObjectsSceneName();
    std::shared_ptr<engine::SceneOperation> unload =
        IsSceneLoaded(name) ? engine::SceneManager::unloadSceneAsync(name) : nullptr;
    if (!unload) {
        ROOT_DebugManager::Warn(name + " was not loaded!");
        co_return;
    }
    co_await unload;
}

engine::Routine ROOT_ScenesManager::LoadScene(std::string sceneName) {
    co_await engine::SceneManager::loadSceneAsync(sceneName);
}

engine::Routine ROOT_ScenesManager::LoadSceneWithoutBar(std::string sceneName) {
    if (!IsSceneInLoadedList(sceneName)) _temporaryScenes.push_back(sceneName);
    co_await engine::SceneManager::loadSceneAsync(sceneName);
}

engine::Routine ROOT_ScenesManager::UnloadScene(std::string sceneName) {
    if (!IsSceneLoaded(sceneName)) co_return;
    co_await engine::SceneManager::unloadSceneAsync(sceneName);
}

engine::Routine ROOT_ScenesManager::UnloadTemporaryScene(std::string sceneName) {
    std::erase(_temporaryScenes, sceneName);
    co_await UnloadScene(sceneName);
}

engine::Routine ROOT_ScenesManager::UnloadCurrentTemporaryScenesRoutine() {
    std::vector<std::shared_ptr<engine::SceneOperation>> unloads;
    for (const std::string& name : std::exchange(_temporaryScenes, {})) {
        if (IsSceneLoaded(name)) unloads.push_back(engine::SceneManager::unloadSceneAsync(name));
    }
    for (std::shared_ptr<engine::SceneOperation>& unload : unloads) co_await unload;
}

bool ROOT_ScenesManager::IsSceneInLoadedList(const std::string& sceneName) const {
    return std::find(_temporaryScenes.begin(), _temporaryScenes.end(), sceneName) != _temporaryScenes.end();
}

bool ROOT_ScenesManager::IsSceneLoaded(const std::string& sceneName) {
    const engine::Scene* scene = engine::SceneManager::sceneByName(sceneName);
    return scene && scene->isLoaded();
}

ENGINE_REGISTER(Root, ROOT_ScenesManager, engine::Component)

ROOT_ScenesManager* Managers::ScenesManager() {
    return Managers::Lookup<ROOT_ScenesManager>();
}

}  // namespace Root
