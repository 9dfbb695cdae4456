#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/data/IContentScenes.h"

namespace Root {

// Loads and unloads the game's scenes, all additively, and finds the scene a content plays in. So far
// scenes come from the built-in scene files only: no asset bundle is asked for.
class ROOT_ScenesManager : public engine::Component, public IContentScenes {
public:
    // Answers the main spreadsheet's locations sheet: true and the scene when the location number is in it.
    using LocationLookup = std::function<bool(int locationNo, std::string& scene)>;

    // The location scene of a content id; "" when nothing matches.
    std::string GetSceneForContent(const std::string& contentID) const override;

    // Where the main spreadsheet's locations are read until the main spreadsheet exists; none: no location.
    static void SetMainLocationLookup(LocationLookup lookup);

    // Loads the "config" scene; ends when it is loaded and records whether it is.
    engine::Routine LoadConfigScene();
    bool IsConfigSceneLoaded() const { return _isConfigSceneLoaded; }
    // Loads "spawned_objects", waits until it is loaded and makes it the active scene.
    engine::Routine LoadSpawnedObjectsScene();
    // Ends when "spawned_objects" is unloaded; one that is not loaded is a warning.
    engine::Routine UnloadSpawnedObjectsScene();
    // Loads the scene; ends when it is loaded.
    engine::Routine LoadScene(std::string sceneName);
    // Loads the scene as a temporary scene of the current content, without a loading bar.
    engine::Routine LoadSceneWithoutBar(std::string sceneName);
    // Ends when the scene is unloaded; at once when no scene of that name is loaded.
    engine::Routine UnloadScene(std::string sceneName);
    // Unloads one temporary scene and forgets it.
    engine::Routine UnloadTemporaryScene(std::string sceneName);
    // Unloads every temporary scene of the current content; ends when all are unloaded.
    engine::Routine UnloadCurrentTemporaryScenesRoutine();

    // Whether the name is among the loaded temporary scenes.
    bool IsSceneInLoadedList(const std::string& sceneName) const;
    // Whether a scene of that name exists among the engine's scenes and is loaded.
    static bool IsSceneLoaded(const std::string& sceneName);

private:
    std::vector<std::string> _temporaryScenes;  // in load order
    bool _isConfigSceneLoaded = false;
};

}  // namespace Root
