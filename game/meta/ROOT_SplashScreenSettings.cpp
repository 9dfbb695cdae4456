/*
 * Drives the splash canvas, its fade group and its picture slot through pointers that may be
 * unset, in which case the setters do nothing. On awake it looks up a missing group and hides the
 * splash; after that callers use Init, FillSpriteSlot and SetSplashAlpha as they need.
 */
#include "game/meta/ROOT_SplashScreenSettings.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SplashScreenSettings, engine::Component)

void ROOT_SplashScreenSettings::fields(engine::Fields& f) {
    f("fadeTime", fadeTime)("displayTime", displayTime)("canvas", canvas)("canvasGroup", canvasGroup)(
        "spriteSlot", spriteSlot);
}

void ROOT_SplashScreenSettings::awake() {
    // The lookup has to precede SetSplashAlpha, which silently does nothing without a group and
    // would leave the splash visible.
    if (!canvasGroup) canvasGroup = getComponent<engine::CanvasGroup>();
    SetSplashAlpha(0);
}

engine::Camera* ROOT_SplashScreenSettings::Camera() const { return engine::Camera::main(); }

void ROOT_SplashScreenSettings::Init() {
    engine::Canvas* target = canvas.get();
    if (!target) return;
    target->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    target->worldCamera = Camera();
}

void ROOT_SplashScreenSettings::FillSpriteSlot(const std::string& sprite) {
    // The name is kept even when there is no slot, so SpriteName reports the last request.
    _spriteName = sprite;
    engine::Image* slot = spriteSlot.get();
    if (!slot) return;
    slot->setSprite(sprite.empty() ? nullptr : engine::Sprites::find(sprite));
    // An empty slot would draw a plain rectangle over the splash.
    slot->setEnabled(!sprite.empty());
}

void ROOT_SplashScreenSettings::SetSplashAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

float ROOT_SplashScreenSettings::SplashAlpha() const {
    const engine::CanvasGroup* group = canvasGroup.get();
    // Without a group the splash reads as fully transparent, whatever alpha was set.
    return group ? group->alpha : 0;
}

}  // namespace Root
