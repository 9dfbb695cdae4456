/*
 * Queues scene loads and unloads by name and carries them out later in batches. The public calls
 * check the name and append a SceneOperation through request; processPending then takes the
 * operations made on earlier frames and runs them in request order. A scene is filled by its
 * registered builder or, without one, from its JSON file. The build list, the builders and the
 * queue share one static SceneSetup, while the scenes themselves are held by detail::World.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

struct SceneSetup {
    std::vector<std::string> buildList{"base"};
    // The transparent std::less<> lets find and contains take a string_view without making a
    // std::string first.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::shared_ptr<SceneOperation>> pending;
};

// The state is made on first use, so a builder registered while another file's statics are still
// being initialised finds it ready.
SceneSetup& setup() {
    static SceneSetup state;
    return state;
}

std::optional<std::filesystem::path> sceneFile(std::string_view name, std::string* error) {
    return resolveInside(Paths::shipped() / "scenes", std::string(name) + ".json", error);
}

// Compares addresses only, so two scenes of the same name are told apart. Unlike loadedScenes, it
// also counts a scene whose loaded flag is not set.
bool isSceneLoaded(const Scene& scene) {
    const auto& scenes = detail::World::get().scenes();
    return std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
}

// Out of the loaded list first, so that onDisable and onDestroy already see it gone.
void unloadNow(Scene& scene) {
    detail::World& world = detail::World::get();
    std::unique_ptr<Scene> taken = world.removeScene(scene);
    // The local `taken` owns the scene at this point, which keeps the reference valid while the
    // roots are destroyed; ownership passes to bury only afterwards.
    for (GameObject* root : scene.rootObjects()) detail::Lifecycle::destroy(*root);
    if (taken) world.bury(std::move(taken));
}

// Failures are logged and go no further: the scene keeps whatever was made before the failure, and
// processPending still marks it loaded and its operation done.
void build(Scene& scene) {
    const auto& builders = setup().builders;
    if (const auto it = builders.find(scene.name()); it != builders.end()) {
        // An exception that got out of here would leave processPending halfway, with m_loading
        // still set and the remaining due operations lost.
        try {
            it->second(scene);
        } catch (const std::exception& e) {
            log::error("SceneManager: the builder of scene \"" + scene.name() + "\" threw: " + e.what());
        } catch (...) {
            log::error("SceneManager: the builder of scene \"" + scene.name() + "\" threw a non-standard exception");
        }
        return;
    }
    std::string error;
    const auto path = sceneFile(scene.name(), &error);
    // With no path the read is skipped, so the message left by sceneFile is the one that gets
    // logged.
    const auto text = path ? readText(*path, &error) : std::nullopt;
    if (!text) {
        log::error("SceneManager: scene \"" + scene.name() + "\" could not be read: " + error);
        return;
    }
    SceneFile::build(scene, *text, path->string());
}

}  // namespace

SceneOperation::SceneOperation(Kind kind, std::string sceneName, long requestFrame, bool single)
    : m_kind(kind), m_sceneName(std::move(sceneName)), m_requestFrame(requestFrame), m_single(single) {}

void SceneManager::setBuildList(std::vector<std::string> names) { setup().buildList = std::move(names); }

const std::vector<std::string>& SceneManager::buildList() { return setup().buildList; }

int SceneManager::buildIndexOf(std::string_view name) {
    const auto& names = setup().buildList;
    const auto it = std::find(names.begin(), names.end(), name);
    // For the list {"base", "menu"}, "menu" gives 1; a name listed twice gives its first index.
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void SceneManager::registerBuilder(std::string name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    setup().builders[std::move(name)] = std::move(builder);
}

void SceneManager::unregisterBuilder(std::string_view name) {
    auto& builders = setup().builders;
    if (const auto it = builders.find(name); it != builders.end()) builders.erase(it);
}

bool SceneManager::exists(std::string_view name) {
    if (setup().builders.contains(name)) return true;
    const auto path = sceneFile(name, nullptr);
    // Checks only that the file is there, not that it parses.
    return path && fileExists(*path);
}

bool SceneManager::loadScene(std::string_view name) {
    return request(SceneOperation::Kind::Load, name, true) != nullptr;
}

bool SceneManager::loadScene(int buildIndex) {
    const auto& names = setup().buildList;
    // With one scene in the list only index 0 passes; -1 and 1 are both refused.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) {
        log::error("SceneManager::loadScene: build index " + std::to_string(buildIndex) + " is outside the build list (" +
                   std::to_string(names.size()) + " scenes)");
        return false;
    }
    return loadScene(names[buildIndex]);
}

std::shared_ptr<SceneOperation> SceneManager::loadSceneAsync(std::string_view name) {
    return request(SceneOperation::Kind::Load, name, false);
}

std::shared_ptr<SceneOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    return request(SceneOperation::Kind::Unload, name, false);
}

// The checks describe the moment of the request, and the work happens later, so processPending
// looks an unload's scene up again. Loading a name that is already loaded is accepted and, when
// additive, gives a second scene of that name.
std::shared_ptr<SceneOperation> SceneManager::request(SceneOperation::Kind kind, std::string_view name, bool single) {
    if (kind == SceneOperation::Kind::Load && !exists(name)) {
        log::error("SceneManager: no builder and no scene file for scene \"" + std::string(name) + "\"");
        return nullptr;
    }
    if (kind == SceneOperation::Kind::Unload && !isLoaded(name)) {
        log::error("SceneManager::unloadSceneAsync: scene \"" + std::string(name) + "\" is not loaded");
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>(kind, std::string(name), Time::frameCount(), single);
    // Queue and caller share the operation, so the caller may drop its pointer without cancelling
    // the work.
    setup().pending.push_back(operation);
    return operation;
}

void SceneManager::processPending() {
    auto& pending = setup().pending;
    const long frame = Time::frameCount();
    // Requests of this frame stay for the next; a load may request more meanwhile.
    std::vector<std::shared_ptr<SceneOperation>> due;
    // An operation requested on frame 7 stays queued while the frame is 7 and becomes due on frame
    // 8. Due ones leave the queue before any of them runs, so a builder's new requests never grow
    // the list being walked.
    std::erase_if(pending, [&](const auto& op) {
        if (op->m_requestFrame >= frame) return false;
        due.push_back(op);
        return true;
    });
    detail::World& world = detail::World::get();
    for (const auto& op : due) {
        if (op->m_kind == SceneOperation::Kind::Unload) {
            // An earlier operation of the batch may have unloaded the scene already; the unload
            // then counts as done with nothing to do.
            if (Scene* scene = sceneByName(op->m_sceneName)) unloadNow(*scene);
            op->m_done = true;
            continue;
        }
        if (op->m_single) {
            // loadedScenes returns its own vector, so removing scenes from the world does not
            // disturb this loop. Of two single loads in one batch, the second unloads what the
            // first built.
            for (Scene* scene : loadedScenes()) unloadNow(*scene);
        }
        Scene* previous = world.activeScene();
        Scene& scene = world.addScene(op->m_sceneName, buildIndexOf(op->m_sceneName));
        // Active while it builds, so that objects made without a parent land in it.
        world.setActiveScene(&scene);
        scene.m_loading = true;
        build(scene);
        scene.m_loading = false;
        scene.m_loaded = true;
        // An additive load hands the active role back. The builder may have removed the previous
        // scene, hence the membership check; without it the world could be given a scene it no
        // longer lists.
        if (!op->m_single && previous && isSceneLoaded(*previous)) world.setActiveScene(previous);
        // Runs after the loaded flag and the active scene are settled, so code woken here sees
        // their final state.
        for (GameObject* root : scene.rootObjects()) detail::Lifecycle::refresh(*root);
        op->m_scene = &scene;
        op->m_done = true;
    }
}

// Dropped operations are not marked done, so a caller still holding one keeps seeing isDone()
// return false.
void SceneManager::clearPending() { setup().pending.clear(); }

bool SceneManager::isLoaded(std::string_view name) { return sceneByName(name) != nullptr; }

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : detail::World::get().scenes()) {
        if (scene->isLoaded()) scenes.push_back(scene.get());
    }
    return scenes;
}

Scene* SceneManager::sceneByName(std::string_view name) {
    for (Scene* scene : loadedScenes()) {
        if (scene->name() == name) return scene;
    }
    return nullptr;
}

Scene& SceneManager::activeScene() { return detail::World::get().activeOrDefault(); }

bool SceneManager::setActiveScene(Scene& scene) {
    // Both tests are needed: the flag rules out a scene that is still building, the list rules out
    // one the world has let go.
    if (!scene.isLoaded() || !isSceneLoaded(scene)) {
        log::error("SceneManager::setActiveScene: scene \"" + scene.name() + "\" is not loaded");
        return false;
    }
    detail::World::get().setActiveScene(&scene);
    return true;
}

}  // namespace engine
