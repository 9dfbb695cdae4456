/*
 * Prepares one location's camera settings by merging them with the global camera configuration.
 * Init fills the groups the location does not override, sorts the result, hands itself to the
 * camera manager and notes the cutscene camera positions. These steps build on each other, so
 * their order matters.
 */
#include "game/content/ROOT_LocationCameraConfig.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LocationCameraConfig, engine::Component)

namespace {
engine::Vector2 positionOf(const ROOT_CameraConfig::Settings& settings) {
    // A setting that is not there yields a default vector.
    return settings ? settings->cameraPosition : engine::Vector2{};
}
}  // namespace

void ROOT_LocationCameraConfig::fields(engine::Fields& f) {
    ROOT_CameraConfig::fields(f);
    f("overrideGlobalMenuAspect", overrideGlobalMenuAspect)("overrideGlobalCutsceneAspect",
                                                            overrideGlobalCutsceneAspect)(
        "overrideGlobalGameplayAspect", overrideGlobalGameplayAspect);
}

void ROOT_LocationCameraConfig::Init() {
    ROOT_ConfigManager* configs = Managers::ConfigManager();
    const ROOT_CameraConfig* global = configs ? configs->CameraConfig() : nullptr;
    // When this object is itself the global configuration there is nothing to take.
    if (global && global != this) TakeGlobalSettings(*global);
    // Sorted after the copy, so settings taken from the global configuration are covered too.
    SortSettings();
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) cameras->AddLocationCameraConfig(this);
    // Read after the merge, so these are the positions in effect, whether local or global.
    lastMinCutsceneAspectCamPos = positionOf(minCutsceneAspect);
    lastMaxCutsceneAspectCamPos = positionOf(maxCutsceneAspect);
}

void ROOT_LocationCameraConfig::TakeGlobalSettings(const ROOT_CameraConfig& global) {
    // A group is taken whole: without the override mark, the location's own max, key and min
    // gameplay settings are all replaced, even those filled in.
    if (!overrideGlobalGameplayAspect) {
        maxGameplayAspect = global.maxGameplayAspect;
        keyGameplayAspects = global.keyGameplayAspects;
        minGameplayAspect = global.minGameplayAspect;
    }
    if (!overrideGlobalCutsceneAspect) {
        maxCutsceneAspect = global.maxCutsceneAspect;
        minCutsceneAspect = global.minCutsceneAspect;
    }
    if (!overrideGlobalMenuAspect) {
        maxMenuAspect = global.maxMenuAspect;
        minMenuAspect = global.minMenuAspect;
    }
}

}  // namespace Root
