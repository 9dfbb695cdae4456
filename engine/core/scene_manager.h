#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/async.h"

namespace engine {

class Loop;
class Scene;

// A scene load or unload in progress; done on a later frame, in the loop's last phase.
class SceneOperation : public AsyncOperation {
public:
    enum class Kind { Load, Unload };

    SceneOperation(Kind kind, std::string sceneName, long requestFrame, bool single);

    bool isDone() override { return m_done; }
    Kind kind() const { return m_kind; }
    const std::string& sceneName() const { return m_sceneName; }
    // The loaded scene once a load is done; nullptr before, and for unloads.
    Scene* scene() const { return m_scene; }

private:
    friend class SceneManager;

    Kind m_kind;
    std::string m_sceneName;
    long m_requestFrame;
    bool m_single;
    bool m_done = false;
    Scene* m_scene = nullptr;
};

// Loads and unloads scenes by name: a builder registered under the name, else the file
// <shipped>/scenes/NAME.json. Loading builds every object and component and sets every field before any
// awake, then runs awake and onEnable for all; starts follow on the next frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Scene names by build index; "base" is index 0 by default.
    static void setBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    // -1 when the name is not in the build list.
    static int buildIndexOf(std::string_view name);
    // The builder wins over a scene file of the same name.
    static void registerBuilder(std::string name, Builder builder);
    // Forgets the builder of a name; its scene file, if any, serves again.
    static void unregisterBuilder(std::string_view name);
    // True when a builder or a scene file exists for the name.
    static bool exists(std::string_view name);

    // Single mode: every loaded scene (not the persistent one) is unloaded and this one becomes active.
    // False (logged) when the scene is unknown.
    static bool loadScene(std::string_view name);
    static bool loadScene(int buildIndex);
    // Additive; nullptr (logged) when the scene is unknown.
    static std::shared_ptr<SceneOperation> loadSceneAsync(std::string_view name);
    // Destroys the scene's objects; nullptr (logged) when no scene of that name is loaded.
    static std::shared_ptr<SceneOperation> unloadSceneAsync(std::string_view name);

    static bool isLoaded(std::string_view name);
    // In load order.
    static std::vector<Scene*> loadedScenes();
    // First loaded scene of that name, or nullptr.
    static Scene* sceneByName(std::string_view name);
    // Receives new objects; an empty "Untitled" scene is made when none is loaded.
    static Scene& activeScene();
    // False (logged) unless the scene is loaded.
    static bool setActiveScene(Scene& scene);

private:
    friend class Loop;

    static std::shared_ptr<SceneOperation> request(SceneOperation::Kind kind, std::string_view name, bool single);
    // Completes the operations requested before the current frame.
    static void processPending();
    static void clearPending();
};

}  // namespace engine
