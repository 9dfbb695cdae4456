/*
 * Supplies the default screen ratios with their camera sizes and positions, describes them to the
 * field system so that data can replace them, and hands the configuration to the camera manager.
 * Init sorts the key lists before it publishes the object, because the manager walks them from
 * widest to narrowest. The last lines register a start-up step with the configuration manager.
 */
#include "game/content/ROOT_CameraConfig.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CameraConfig, engine::Component)

namespace {

ROOT_CameraConfig::Settings aspect(float x, float y, float size, engine::Vector2 position) {
    return std::make_shared<AspectRatioSettings>(x, y, size, position);
}

// Widest first; entries missing from the data go last.
void sortWidestFirst(std::vector<ROOT_CameraConfig::Settings>& settings) {
    // Two missing entries compare as equal, which keeps the ordering strict as the sort requires.
    // Entries of one ratio keep their order, and that order matters to the framing.
    std::stable_sort(settings.begin(), settings.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return a && !b;
        return a->Value() > b->Value();
    });
}

}  // namespace

// Both gameplay keys have the ratio 16/10.1, about 1.584, so the camera size steps there: a
// slightly wider screen approaches 6.6, a slightly narrower one 6.1.
ROOT_CameraConfig::ROOT_CameraConfig()
    : maxGameplayAspect(aspect(2960, 1440, 5.1f, {-0.77f, 0.41f})),
      keyGameplayAspects{aspect(16, 10.1f, 6.6f, {-0.78f, 1.75f}), aspect(16, 10.1f, 6.1f, {0, 0.19f})},
      minGameplayAspect(aspect(4, 3, 7.1f, {0, 0.5f})),
      maxCutsceneAspect(aspect(2960, 1440, 3.8f, {0, 0})),
      keyCutsceneAspects{aspect(16, 9, 4.608f, {0, 0}), aspect(16, 10, 4.71024f, {0, 0.6142f})},
      minCutsceneAspect(aspect(4, 3, 5.655f, {0, 1.559f})),
      maxMenuAspect(aspect(2960, 1440, 4.95f, {0, 0})),
      minMenuAspect(aspect(5, 4, 7.68f, {0, 2.56f})) {}

void ROOT_CameraConfig::fields(engine::Fields& f) {
    f("useUpperLimit", useUpperLimit)("upperLimit", upperLimit);
    f.property(
        "UseShiftingHorizontallyCameraAndHUD", [this] { return _useShiftingHorizontallyCameraAndHUD; },
        [this](bool value) { _useShiftingHorizontallyCameraAndHUD = value; });
    f("maxGameplayAspect", maxGameplayAspect)("keyGameplayAspects", keyGameplayAspects)(
        "minGameplayAspect", minGameplayAspect)("hudOrientationBorderX", hudOrientationBorderX)(
        "hudOrientationBorderY", hudOrientationBorderY)("hudAdditionalWidthBorderX", hudAdditionalWidthBorderX)(
        "hudAdditionalWidthBorderY", hudAdditionalWidthBorderY)("maxCutsceneAspect", maxCutsceneAspect)(
        "keyCutsceneAspects", keyCutsceneAspects)("minCutsceneAspect", minCutsceneAspect)(
        "maxMenuAspect", maxMenuAspect)("minMenuAspect", minMenuAspect);
}

void ROOT_CameraConfig::Init() {
    SortSettings();
    // Without a camera manager the lists are still sorted, but nothing is published.
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) cameras->globalCameraConfig = this;
}

void ROOT_CameraConfig::SortSettings() {
    // Entries added after the first sort stay where they are put, since later calls return here.
    if (_sorted) return;
    sortWidestFirst(keyGameplayAspects);
    sortWidestFirst(keyCutsceneAspects);
    _sorted = true;
}

void ROOT_ConfigManager::SetCameraConfig(Root::ROOT_CameraConfig* value) { _cameraConfig = value; }

namespace {
using Configs = ROOT_ConfigManager;
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet =
    Configs::SetFindingStep<ROOT_CameraConfig, &Configs::SetCameraConfig>(Configs::ConfigStep::Camera);
}  // namespace

}  // namespace Root
