/*
 * Keeps the smallest camera size and the lowest aspect ratio found in the current camera
 * configuration, and turns them into the size and position of a rectangle on every update.
 * CalculateSize passes both cutscene settings through GetBordersFromCameraSettings, which updates
 * the stored minimums and shifts; DrawFrame then applies them.
 */
#include "game/ui/debug/AspectCommonFrame.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, AspectCommonFrame, engine::Component)
ENGINE_METHOD(AspectCommonFrame, ToggleDisplay)

void AspectCommonFrame::fields(engine::Fields& f) {
    f("_minTop", _minTop)("_maxBottom", _maxBottom)("_minRight", _minRight)("_maxLeft", _maxLeft);
    f("_rectTransform", _rectTransform)("_minAspectRatio", _minAspectRatio)("_minSize", _minSize);
    f("_minAspectHeight", _minAspectHeight)("_xShift", _xShift)("_yShift", _yShift);
    f.property("Height", [this] { return Height(); });
    f.property("Width", [this] { return Width(); });
    f("lastCameraConfig", lastCameraConfig);
}

void AspectCommonFrame::awake() {
    if (!_rectTransform) _rectTransform = getComponent<engine::RectTransform>();
}

void AspectCommonFrame::ToggleDisplay() { gameObject().setActive(!gameObject().activeSelf()); }

float AspectCommonFrame::SceneScale() {
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    return cameras ? cameras->SceneScale() : 1;
}

float AspectCommonFrame::Height() const { return _minSize * SceneScale() * 2; }

void AspectCommonFrame::CalculateSize() {
    ROOT_CameraManager* cameras = Managers::CameraManager();
    ROOT_CameraConfig* config = cameras ? cameras->CameraConfig() : nullptr;
    if (!config) return;
    if (lastCameraConfig.get() != config) {
        // The largest float is the neutral start for std::min, so the first camera size of the new
        // configuration replaces it.
        _minSize = kLargest;
        lastCameraConfig = config;
    }
    GetBordersFromCameraSettings(config->maxCutsceneAspect);
    GetBordersFromCameraSettings(config->minCutsceneAspect);
}

void AspectCommonFrame::GetBordersFromCameraSettings(const ROOT_CameraConfig::Settings& settings) {
    if (!settings) return;
    _minSize = std::min(_minSize, settings->cameraSize);
    // The vertical shift comes from the widest aspect's camera, while the horizontal one below
    // follows the lowest ratio.
    if (lastCameraConfig && settings == lastCameraConfig->maxCutsceneAspect) _yShift = settings->cameraPosition.y;
    const float ratio = settings->Value();
    if (ratio >= _minAspectRatio) return;
    _minAspectRatio = ratio;
    // Stored together with the ratio because Width multiplies the two: camera size 5 at scene
    // scale 1 gives height 10, and with ratio 1.5 a width of 15.
    _minAspectHeight = settings->cameraSize * SceneScale() * 2;
    _xShift = settings->cameraPosition.x;
}

void AspectCommonFrame::DrawFrame() {
    // Recalculated before each draw, so a changed configuration shows on the next update.
    CalculateSize();
    if (_rectTransform) _rectTransform->setSizeDelta({Width() * 100, Height() * 100});
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Vector2 scene = cameras ? cameras->ScenePosition() : engine::Vector2{};
    transform().setPosition({scene.x + _xShift, scene.y + _yShift, 0});
}

}  // namespace Root
