/*
 * Answers skin requests with the same result for every type: no sprite, opaque white, no animation
 * frames. The overloads without a flag call the ones with it and drop the flag.
 */
#include "game/ui/ROOT_SkinableManager.h"

#include "engine/data/type_registry.h"
#include "game/ui/ROOT_UIConfig.h"
#include "game/ui/UILocationConfig.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SkinableManager, engine::Component)

std::optional<Sprite> ROOT_SkinableManager::GetImage(ImageSkinType type) const {
    bool changeSprite = false;
    return GetImage(type, changeSprite);
}

std::optional<Sprite> ROOT_SkinableManager::GetImage(ImageSkinType /*type*/, bool& changeSprite) const {
    // The flag is written on every call, so the caller's earlier value does not survive.
    changeSprite = false;
    return std::nullopt;
}

engine::Color ROOT_SkinableManager::GetColor(ImageSkinType type) const {
    bool changeColor = false;
    return GetColor(type, changeColor);
}

engine::Color ROOT_SkinableManager::GetColor(ImageSkinType /*type*/, bool& changeColor) const {
    changeColor = true;
    return engine::Color{1, 1, 1, 1};
}

// Callers must expect a null pointer.
std::shared_ptr<std::vector<Sprite>> ROOT_SkinableManager::GetAnimationFrames(AnimationSkinType /*type*/) const {
    return nullptr;
}

}  // namespace Root
