#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "game/data/services/IContentScenes.h"

namespace Root {

// Loads and unloads the game's scenes, all additively, and finds the scene a content plays in. So far
// scenes come from the built-in scene files only: no asset bundle is asked for.
class ROOT_ScenesManager : public engine::Component, public IContentScenes {
public:
    // Answers the main spreadsheet's locations sheet: true and the scene when the location number is in it.
    using LocationLookup = std::function<bool(int locationNo, std::string& scene)>;

    // The location scene of a content id; "" when nothing matches.
    std::string GetSceneForContent(const std::string& contentID) const override;

    // Gives a scene's new single root its on/off switch for the story; the switch lives above this library.
    using TogglableMaker = std::function<void(engine::GameObject& root, bool startsOn)>;

    // Where the main spreadsheet's locations are read until the main spreadsheet exists; none: no location.
    static void SetMainLocationLookup(LocationLookup lookup);

    // The scene a content's other scenes are switched against: "" for an empty id, else its content scene.
    std::string GetMainScene(const std::string& contentID) const;

    // Loads the "config" scene; ends when it is loaded and records whether it is.
    engine::Routine LoadConfigScene();
    bool IsConfigSceneLoaded() const { return _isConfigSceneLoaded; }
    // Loads the "services" scene.
    engine::Routine LoadServicesScene();
    // Loads "spawned_objects", waits until it is loaded and makes it the active scene.
    engine::Routine LoadSpawnedObjectsScene();
    // Ends when "spawned_objects" is unloaded; one that is not loaded is a warning.
    engine::Routine UnloadSpawnedObjectsScene();
    // Loads the scene, not as a temporary one; ends when it is loaded, at once when it cannot start.
    engine::Routine LoadScene(std::string sceneName);
    // Loads the temporary scenes named, separated by blanks or line feeds, without a loading bar; ends
    // when all are loaded.
    engine::Routine LoadSceneWithoutBar(std::string sceneName);
    // Ends when the scene is unloaded; at once when no scene of that name is loaded.
    engine::Routine UnloadScene(std::string sceneName);
    // Unloads one temporary scene and forgets it; a name not in the list is an error.
    engine::Routine UnloadTemporaryScene(std::string sceneName);
    // Unloads the named temporary scenes; ends when all are unloaded.
    engine::Routine UnloadScenesRoutine(std::vector<std::string> sceneNames);
    // Unloads every temporary scene of the current content; ends when all are unloaded.
    engine::Routine UnloadCurrentTemporaryScenesRoutine();

    // Starts the additive loads of temporary scenes, listed from their start on; a name refused as a
    // path part starts nothing. The loads run together; the caller decides whether to wait.
    std::vector<std::shared_ptr<engine::SceneOperation>> LoadTemporaryScenes(const std::vector<std::string>& sceneNames);
    // Starts the unloads of listed temporary scenes; a name not in the list is an error and skipped.
    std::vector<std::shared_ptr<engine::SceneOperation>> UnloadTemporaryScenes(const std::vector<std::string>& sceneNames);

    // Puts all roots of each loaded named scene under one new root named after the scene, switched by the
    // registered maker: on for the main scene, off for the others.
    static void MakeScenesTogglable(const std::string& mainScene, const std::vector<std::string>& sceneNames);
    // None: the roots are made without a switch.
    static void SetTogglableMaker(TogglableMaker maker);

    // Whether the name is among the loaded temporary scenes.
    bool IsSceneInLoadedList(const std::string& sceneName) const;
    // Whether a scene of that name exists among the engine's scenes and is loaded.
    static bool IsSceneLoaded(const std::string& sceneName);
    // Whether a load this manager started is still running.
    bool IsLoadingScene() const;

private:
    // The engine's additive load of a name checked as a path part; nullptr when refused or unknown.
    std::shared_ptr<engine::SceneOperation> StartLoad(const std::string& sceneName);
    std::vector<std::shared_ptr<engine::SceneOperation>> GetUnloadTemporaryScenesOperations();

    std::vector<std::string> _temporaryScenes;  // in the order their loads started
    std::vector<std::shared_ptr<engine::SceneOperation>> _loads;  // started, maybe done
    bool _isConfigSceneLoaded = false;
};

}  // namespace Root
