/*
 * Tests whether a slot lies fully inside the visible area and, when asked, pushes the gallery
 * towards it. It moves nothing itself: it compares two rects and hands the popup a velocity, using
 * the popup's own scrollSpeed. Init must run first, because ScrollToObject does nothing until the
 * popup is known.
 */
#include "game/story/replay/ScenePreviewRectScroller.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Extensions.h"
#include "game/story/replay/ScenePreviewPopup.h"

namespace Root {

ENGINE_REGISTER(Root, ScenePreviewRectScroller, engine::Component)

namespace {

const engine::RectTransform* RectOf(const engine::GameObject& object) {
    return engine::rectTransformOf(object);
}

}  // namespace

void ScenePreviewRectScroller::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("containerRect", containerRect);
}

void ScenePreviewRectScroller::Init() { scenePreviewPopup = getComponent<ScenePreviewPopup>(); }

bool ScenePreviewRectScroller::IfObjectFitsRect(const engine::GameObject& object) const {
    const engine::RectTransform* rect = RectOf(object);
    if (!rect) return false;
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->GameplayCamera() : nullptr;
    return Extensions::IsFullyVisibleFrom(*rect, camera, containerRect.get());
}

void ScenePreviewRectScroller::ScrollToObject(const engine::GameObject& object) {
    const engine::RectTransform* rect = RectOf(object);
    ScenePreviewPopup* popup = scenePreviewPopup.get();
    if (!rect || !containerRect || !popup) return;
    // Corner 0 is a left corner, so this compares left edges. With the object at 500 and the
    // container at 100, the content is pushed left by a negative velocity; equal edges take the
    // positive branch.
    const bool rightOfContainer = rect->worldCorners()[0].x > containerRect->worldCorners()[0].x;
    popup->SetScrollRectVelocity(rightOfContainer ? -popup->scrollSpeed : popup->scrollSpeed);
}

}  // namespace Root
