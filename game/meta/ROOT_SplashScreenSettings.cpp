#include "game/meta/ROOT_SplashScreenSettings.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

void ROOT_SplashScreenSettings::Init() { canvas.inFrontOfMainCamera = true; }

void ROOT_SplashScreenSettings::FillSpriteSlot(const std::string& sprite) { image.sprite = sprite; }

void ROOT_SplashScreenSettings::SetCanvasGroupAlpha(float alpha) { canvasGroup.alpha = alpha; }

void ROOT_SplashScreenSettings::fields(engine::Fields& f) { f("fadeTime", fadeTime)("displayTime", displayTime); }

ENGINE_REGISTER(Root, ROOT_SplashScreenSettings, engine::Component)

}  // namespace Root
