/*
 * Launches pictures that fly across a UI canvas and converts between world, screen and canvas
 * points for them. FlyItem copies a template under the canvas, places it, gives the copy's
 * ROOT_FlyingObject its type settings, sprites and fade, and starts the flight; from then on that
 * object moves, lands and removes itself. For a UI object, WorldPointOf supplies the world point,
 * and GetLocalPointFromWorld turns it into a canvas point through the same main camera. The
 * getters that other classes declare for the flying canvases are defined here too.
 */
#include "game/meta/ROOT_FlyingCanvas.h"

#include "engine/core/instantiate.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_FlyingCanvas, engine::Component)

ROOT_FlyingCanvas* ROOT_CanvasesReferences::FlyingCanvas() const {
    // The cast needs the complete ROOT_FlyingCanvas type, which is included here. It yields null
    // for an unset reference as well as for an object of another type.
    return dynamic_cast<ROOT_FlyingCanvas*>(flyingCanvas.get());
}

ROOT_FlyingCanvas* ROOT_CanvasesReferences::FlyingCanvasOnTop() const {
    return dynamic_cast<ROOT_FlyingCanvas*>(flyingCanvasOnTop.get());
}

ROOT_FlyingCanvas* ROOT_UIManager::FlyingCanvas() const { return dynamic_cast<ROOT_FlyingCanvas*>(_flyingCanvas.get()); }

ROOT_FlyingCanvas* ROOT_UIManager::FlyingCanvasOnTop() const {
    return dynamic_cast<ROOT_FlyingCanvas*>(_flyingCanvasOnTop.get());
}

namespace {

struct TypeSettings {
    float flyingTime;  // negative keeps the template's own
    float fadeTime;
    float itemMaxScale;
    float itemLoopTime;
};

TypeSettings SettingsFor(FlyingObjectType type) {
    switch (type) {
        case FlyingObjectType::Item: return {0.5f, 0.1f, 1.2f, 5};
        case FlyingObjectType::Coin: return {1, 0.1f, 2, 0.25f};
        case FlyingObjectType::Star: return {-1, 0.1f, 1, 0.25f};
        case FlyingObjectType::Spell: return {5, 1, 10.2f, 5};
    }
    return {10, 0.1f, 1.2f, 5};
}

// The peak offset is 100 for every type and replaces the template's own value. These values have
// to be in place before SetSprites and the start of the flight, which compute with them.
void SetFlyingObjectParams(ROOT_FlyingObject& object, FlyingObjectType type) {
    const TypeSettings settings = SettingsFor(type);
    if (settings.flyingTime >= 0) object.flyingTime = settings.flyingTime;
    object.fadeTime = settings.fadeTime;
    object.itemMaxScale = settings.itemMaxScale;
    object.itemLoopTime = settings.itemLoopTime;
    object.peakOffset = 100;
    object.flyingObjectType = type;
}

}  // namespace

void ROOT_FlyingCanvas::fields(engine::Fields& f) {
    Component::fields(f);
    f("template", template_)("starTemplate", starTemplate);
}

// _rect stays null on a plain transform; CanvasRect is then empty, which gives arches no bounds,
// and local points stay in screen pixels.
void ROOT_FlyingCanvas::awake() { _rect = dynamic_cast<engine::RectTransform*>(&transform()); }

engine::Rect ROOT_FlyingCanvas::CanvasRect() const { return _rect ? _rect->rect() : engine::Rect{}; }

ROOT_FlyingObject* ROOT_FlyingCanvas::FlyItem(const engine::GameObject& objectTemplate, FlyingObjectType objectType,
                                              engine::Vector3 from, engine::Vector3 to, FlightOptions options) {
    engine::GameObject* spawned = engine::instantiate(objectTemplate, &gameObject());
    // Templates are kept inactive; the copy flies.
    if (spawned) spawned->setActive(true);
    ROOT_FlyingObject* flying = spawned ? spawned->getComponent<ROOT_FlyingObject>() : nullptr;
    if (!flying) {
        ROOT_DebugManager::Error("ROOT_FlyingCanvas.FlyItem: the template " + objectTemplate.name() +
                                 " has no ROOT_FlyingObject; it lands at once");
        if (spawned) engine::destroy(*spawned);
        if (options.callback) options.callback();
        return nullptr;
    }
    spawned->transform().setLocalPosition(GetLocalPointFromWorld(from));
    SetFlyingObjectParams(*flying, objectType);
    // SetSprites divides itemLoopTime by the number of sprites, so it must follow
    // SetFlyingObjectParams: with a coin's 0.25 seconds and 5 sprites, each is shown for 0.05
    // seconds.
    if (!options.sprites.empty()) flying->SetSprites(std::move(options.sprites), options.scaleImage, options.imageSizeDelta);
    // Fade and scale are read when the flight starts, so they are set before it. The end point is
    // passed in world space here, for comparison with a counter's position, while the path below
    // uses canvas points.
    flying->SetParams(options.fade, options.scale, to);
    if (options.target) flying->FollowTarget(options.target);
    const engine::Vector3 localTo = GetLocalPointFromWorld(to);
    const engine::Vector3 localFrom = spawned->transform().localPosition();
    // Fly takes the type's duration and lets a star finish its appearance animation first; a
    // duration given by the caller goes to FlyWithSpeed, which starts at once. A value of 0 counts
    // as given.
    if (options.flyingTime < 0) {
        flying->Fly(localFrom, localTo, std::move(options.callback), options.peakInX, options.flyingAnimationType);
    } else {
        flying->FlyWithSpeed(localFrom, localTo, options.flyingTime, std::move(options.callback), options.peakInX,
                             options.flyingAnimationType);
    }
    return flying;
}

ROOT_FlyingObject* ROOT_FlyingCanvas::FlyItem(const engine::GameObject& objectTemplate, FlyingObjectType objectType,
                                              engine::Vector3 from, engine::Vector3 to) {
    return FlyItem(objectTemplate, objectType, from, to, FlightOptions{});
}

// Works in two steps: the main camera gives screen pixels, then the pixels are mapped into the
// rectangle. Without a rectangle the result stays in screen pixels.
engine::Vector3 ROOT_FlyingCanvas::GetLocalPointFromWorld(engine::Vector3 point) const {
    ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* main = cameras ? cameras->MainCamera() : nullptr;
    const engine::Vector2 screen = engine::RectTransformUtility::worldToScreenPoint(main, point);
    // An overlay canvas takes screen pixels as they are; any other is seen through the gameplay camera.
    const engine::Canvas* canvas = getComponent<engine::Canvas>();
    const bool overlay = !canvas || canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceOverlay;
    const engine::Camera* gameplay = overlay || !cameras ? nullptr : cameras->GameplayCamera();
    engine::Vector2 local{screen.x, screen.y};
    if (_rect) engine::RectTransformUtility::screenPointToLocalPointInRectangle(*_rect, screen, gameplay, local);
    return {local.x, local.y, 0};
}

engine::Vector3 ROOT_FlyingCanvas::WorldPointOf(const engine::Transform& object) {
    return WorldPointOf(object, object.position());
}

// Prepares a point for the first step of GetLocalPointFromWorld: it is projected to the screen
// through its own canvas's camera, then taken back through the main camera, so that both canvases
// refer to the same pixel. For an object outside any canvas the position is returned unchanged, z
// included.
engine::Vector3 ROOT_FlyingCanvas::WorldPointOf(const engine::Transform& object, engine::Vector3 position) {
    engine::Canvas* canvas = object.gameObject().getComponentInParent<engine::Canvas>(true);
    // A nested canvas is drawn as part of its root, so the render mode and camera are read there.
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas) return position;
    const bool overlay = canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceOverlay;
    const engine::Vector2 screen =
        engine::RectTransformUtility::worldToScreenPoint(overlay ? nullptr : canvas->worldCamera.get(), position);
    ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* main = cameras ? cameras->MainCamera() : nullptr;
    // GetLocalPointFromWorld hands the same null camera to worldToScreenPoint in this case, so
    // pixels are passed on in place of a world point.
    if (!main) return {screen.x, screen.y, 0};
    const engine::Vector3 world = main->screenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

}  // namespace Root
