/*
 * Turns content ids into scene names and runs the scene loads and unloads behind them. Every load
 * goes through StartLoad, which checks the name and remembers the operation so that IsLoadingScene
 * can answer. Temporary scenes are also entered in _temporaryScenes when their load starts, and
 * the temporary unloads work from that list, while LoadScene and UnloadScene bypass it. Functions
 * that return a vector of operations only start them, so a routine can start a whole group before
 * it waits for the first. The location lookup and the togglable maker are static and shared by all
 * instances.
 */
#include "game/content/ROOT_ScenesManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ILevelLauncher.h"

namespace Root {

namespace {

// A function-local static is built at the first call, so a lookup can be set even while other
// static objects are still being initialised. An empty function stands for no lookup and has to be
// tested before it is called.
ROOT_ScenesManager::LocationLookup& mainLocationLookup() {
    static ROOT_ScenesManager::LocationLookup lookup;
    return lookup;
}

// Kept like the location lookup: one maker for the whole program, empty until SetTogglableMaker
// stores one.
ROOT_ScenesManager::TogglableMaker& togglableMaker() {
    static ROOT_ScenesManager::TogglableMaker maker;
    return maker;
}

std::string cutscenesSceneName() {
    // The fixed name below serves only while there is no configuration at all; a configured name
    // is returned as it is, even an empty one.
    if (const ROOT_MainConfig* config = IMainManagerServices::Config()) return config->CutscenesSceneName();
    return "00_cutscenes";
}

// The location number of an id of at least two "_"-separated parts.
std::optional<int> locationNumberOf(const std::string& contentID) {
    const std::vector<std::string> parts = engine::split(contentID, '_');
    // An id such as "12_forest_3" has three parts and yields 12, while "12" alone has one part and
    // yields no number.
    if (parts.size() < 2) return std::nullopt;
    return engine::parseInt(parts.front());
}

// Walks from the model to its spreadsheet and on to its locations sheet. A null at any step gives
// the same empty string as a number the sheet does not list, so callers only test for empty.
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
    // A connected mode has the last word: when its sheet lacks the location the answer is empty,
    // and the other modes are not searched.
    if (MechanicsConnector::IsMechanicConnected()) {
        return modeSceneOf(MechanicsConnector::CurrentMechanicsModel(), locationNo);
    }
    for (Mechanics::MechanicsEnum type : MechanicsConnector::AvailableMechanicsKeys()) {
        std::string scene = modeSceneOf(MechanicsConnector::GetMechanicsModel(type), locationNo);
        if (!scene.empty()) return scene;
    }
    return "";
}

// The names in a list separated by blanks or line feeds; empty parts name no scene.
std::vector<std::string> sceneNamesIn(const std::string& sceneNames) {
    std::vector<std::string> names;
    std::string name;
    // The blank added at the end closes the last name, which would otherwise never be pushed. "a
    // b\nc" gives a, b and c: the second of the two blanks meets an empty name and adds nothing.
    for (char c : sceneNames + ' ') {
        if (c != ' ' && c != '\n') {
            name += c;
            continue;
        }
        // The exchange moves the finished name out and leaves an empty one to collect the next
        // characters.
        if (!name.empty()) names.push_back(std::exchange(name, {}));
    }
    return names;
}

}  // namespace

std::string ROOT_ScenesManager::GetSceneForContent(const std::string& contentID) const {
    if (contentID.empty()) return "";
    // Tested before the number is parsed, so a cutscene id goes to the shared cutscenes scene even
    // when its first part is a valid location number.
    if (ILevelLauncher::IsContentCutscene(contentID)) return cutscenesSceneName();
    const std::optional<int> locationNo = locationNumberOf(contentID);
    if (!locationNo) return "";
    std::string scene;
    // The main sheet goes before the modes. Its scene counts only when the lookup returns true;
    // after false, whatever it wrote is ignored and the modes are asked.
    if (mainLocationLookup() && mainLocationLookup()(*locationNo, scene)) return scene;
    return modesSceneOf(*locationNo);
}

void ROOT_ScenesManager::SetMainLocationLookup(LocationLookup lookup) { mainLocationLookup() = std::move(lookup); }

std::string ROOT_ScenesManager::GetMainScene(const std::string& contentID) const {
    return contentID.empty() ? "" : GetSceneForContent(contentID);
}

engine::Routine ROOT_ScenesManager::LoadConfigScene() {
    const IMainManagerServices* main = Managers::MainManagerServices();
    // The default name lets the config scene load before any main manager exists.
    const std::string name = main ? main->ConfigSceneName() : IMainManagerServices::DefaultConfigSceneName();
    co_await LoadScene(name);
    // Asked of the engine after the wait rather than assumed, so a load that was refused or failed
    // records false.
    _isConfigSceneLoaded = IsSceneLoaded(name);
}

engine::Routine ROOT_ScenesManager::LoadServicesScene() { co_await LoadScene("services"); }

engine::Routine ROOT_ScenesManager::LoadSpawnedObjectsScene() {
    const std::string name = CONSTANTS::SpawnedObjectsSceneName();
    co_await LoadScene(name);
    // Must follow the wait, because the scene is looked up by name and only a loaded one should
    // become active. A failed load finds no scene and leaves the active one unchanged.
    if (engine::Scene* scene = engine::SceneManager::sceneByName(name)) engine::SceneManager::setActiveScene(*scene);
}

engine::Routine ROOT_ScenesManager::UnloadSpawnedObjectsScene() {
    const std::string name = CONSTANTS::SpawnedObjectsSceneName();
    // A null operation covers both cases, a scene that is not loaded and an unload the engine did
    // not start, so one warning serves both.
    std::shared_ptr<engine::SceneOperation> unload =
        IsSceneLoaded(name) ? engine::SceneManager::unloadSceneAsync(name) : nullptr;
    if (!unload) {
        ROOT_DebugManager::Warn(name + " was not loaded!");
        co_return;
    }
    co_await unload;
}

// The name is taken by value because a routine can outlive the caller's string; the copy lives in
// the routine's own frame.
engine::Routine ROOT_ScenesManager::LoadScene(std::string sceneName) {
    co_await StartLoad(sceneName);
}

engine::Routine ROOT_ScenesManager::LoadSceneWithoutBar(std::string sceneName) {
    // All loads have started before the first wait, so the total wait is that of the slowest load
    // and not the sum. Names that could not start are already left out of the vector.
    for (std::shared_ptr<engine::SceneOperation>& load : LoadTemporaryScenes(sceneNamesIn(sceneName))) co_await load;
}

engine::Routine ROOT_ScenesManager::UnloadScene(std::string sceneName) {
    // This path does not touch _temporaryScenes, so a temporary scene unloaded here stays listed;
    // use UnloadTemporaryScene for those.
    if (!IsSceneLoaded(sceneName)) co_return;
    co_await engine::SceneManager::unloadSceneAsync(sceneName);
}

engine::Routine ROOT_ScenesManager::UnloadTemporaryScene(std::string sceneName) {
    std::vector<std::string> names;
    names.push_back(std::move(sceneName));
    co_await UnloadScenesRoutine(std::move(names));
}

engine::Routine ROOT_ScenesManager::UnloadScenesRoutine(std::vector<std::string> sceneNames) {
    for (std::shared_ptr<engine::SceneOperation>& unload : UnloadTemporaryScenes(sceneNames)) co_await unload;
}

engine::Routine ROOT_ScenesManager::UnloadCurrentTemporaryScenesRoutine() {
    // The list is already empty when the first wait begins, so temporary scenes loaded meanwhile
    // belong to a fresh list.
    for (std::shared_ptr<engine::SceneOperation>& unload : GetUnloadTemporaryScenesOperations()) co_await unload;
}

std::vector<std::shared_ptr<engine::SceneOperation>> ROOT_ScenesManager::LoadTemporaryScenes(
    const std::vector<std::string>& sceneNames) {
    std::vector<std::shared_ptr<engine::SceneOperation>> loads;
    for (const std::string& name : sceneNames) {
        ROOT_DebugManager::Info("Loading Scene - " + name);
        std::shared_ptr<engine::SceneOperation> load = StartLoad(name);
        // A refused name must not be listed, or a later unload would look for a scene that was
        // never started.
        if (!load) continue;
        ROOT_DebugManager::Info("Adding Scene to loaded scenes - " + name);
        _temporaryScenes.push_back(name);
        loads.push_back(std::move(load));
    }
    return loads;
}

std::vector<std::shared_ptr<engine::SceneOperation>> ROOT_ScenesManager::UnloadTemporaryScenes(
    const std::vector<std::string>& sceneNames) {
    std::vector<std::shared_ptr<engine::SceneOperation>> unloads;
    for (const std::string& name : sceneNames) {
        ROOT_DebugManager::Info("Trying to Unload scene - " + name);
        // Finds the first entry only. A name listed twice needs two unload calls to leave the
        // list.
        const auto listed = std::find(_temporaryScenes.begin(), _temporaryScenes.end(), name);
        if (listed == _temporaryScenes.end()) {
            ROOT_DebugManager::Error("Couldn't find scene - " + name + " in loaded scenes! Skipping.");
            continue;
        }
        ROOT_DebugManager::Info("Unloading scene - " + name);
        if (IsSceneLoaded(name)) unloads.push_back(engine::SceneManager::unloadSceneAsync(name));
        ROOT_DebugManager::Info("Removing scene from loaded scenes - " + name);
        // The iterator is still valid here because nothing between the search and this line
        // changes the list.
        _temporaryScenes.erase(listed);
    }
    return unloads;
}

std::vector<std::shared_ptr<engine::SceneOperation>> ROOT_ScenesManager::GetUnloadTemporaryScenesOperations() {
    std::vector<std::shared_ptr<engine::SceneOperation>> unloads;
    // Takes the names and empties the member in one step, so the loop works on its own copy and a
    // second call finds nothing to unload.
    const std::vector<std::string> names = std::exchange(_temporaryScenes, {});
    // Runs backwards, so the scene loaded last is unloaded first: a, b, c are unloaded as c, b, a.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        ROOT_DebugManager::Info("Trying to unload scene - " + *name);
        ROOT_DebugManager::Info("Removing scene from loaded scenes - " + *name);
        if (!IsSceneLoaded(*name)) continue;
        ROOT_DebugManager::Info("Unloading Scene Async - " + *name);
        unloads.push_back(engine::SceneManager::unloadSceneAsync(*name));
    }
    return unloads;
}

std::shared_ptr<engine::SceneOperation> ROOT_ScenesManager::StartLoad(const std::string& sceneName) {
    if (!FUNCTIONS::IsSafePathPart(sceneName, "Scene")) return nullptr;
    std::shared_ptr<engine::SceneOperation> load = engine::SceneManager::loadSceneAsync(sceneName);
    if (!load) return nullptr;
    // Finished operations are dropped only here, when a new load has started, which keeps the list
    // from growing over a long session.
    std::erase_if(_loads, [](const std::shared_ptr<engine::SceneOperation>& started) { return started->isDone(); });
    _loads.push_back(load);
    return load;
}

void ROOT_ScenesManager::MakeScenesTogglable(const std::string& mainScene, const std::vector<std::string>& sceneNames) {
    for (const std::string& name : sceneNames) {
        engine::Scene* scene = engine::SceneManager::sceneByName(name);
        if (!scene) continue;
        // A copy taken before the new root is created. Taken later, it would contain the new root,
        // which would then be made its own parent.
        const std::vector<engine::GameObject*> formerRoots = scene->rootObjects();
        engine::GameObject& root = engine::GameObject::create(name, *scene);
        // The switch is set up while the root still has no children; the former roots move under
        // it afterwards.
        if (togglableMaker()) togglableMaker()(root, name == mainScene);
        for (engine::GameObject* former : formerRoots) former->setParent(&root);
    }
}

void ROOT_ScenesManager::SetTogglableMaker(TogglableMaker maker) { togglableMaker() = std::move(maker); }

bool ROOT_ScenesManager::IsSceneInLoadedList(const std::string& sceneName) const {
    return std::find(_temporaryScenes.begin(), _temporaryScenes.end(), sceneName) != _temporaryScenes.end();
}

// A scene the engine knows but is still loading counts as not loaded.
bool ROOT_ScenesManager::IsSceneLoaded(const std::string& sceneName) {
    const engine::Scene* scene = engine::SceneManager::sceneByName(sceneName);
    return scene && scene->isLoaded();
}

bool ROOT_ScenesManager::IsLoadingScene() const {
    // Finished loads can remain in the list until the next StartLoad, so each one is asked; an
    // empty list gives false.
    return std::any_of(_loads.begin(), _loads.end(),
                       [](const std::shared_ptr<engine::SceneOperation>& load) { return !load->isDone(); });
}

ENGINE_REGISTER(Root, ROOT_ScenesManager, engine::Component)

ROOT_ScenesManager* Managers::ScenesManager() {
    return Managers::Lookup<ROOT_ScenesManager>();
}

}  // namespace Root
