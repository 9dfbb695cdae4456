/*
 * Turns a piece id into its picture by comparing it with the last part of each board item path in
 * the UI config, then asking the sprite store for the matching path. The renderer and image forms
 * build on that lookup and clear their target first.
 */
#include "game/merge/flow/level/MRG_IOManager.h"

#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/managers/Managers.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/flow/level/MRG_UIConfig.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_IOManager, engine::Component)

MRG_IOManager* MRG_Managers::IOManager() { return Find<MRG_IOManager>(); }

namespace {

// The last part of a sprite path, which names the picture.
std::string_view ObjectName(std::string_view path) {
    // For example, items/flower1 gives flower1; a path without a slash is its own name.
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

const MRG_UIConfig* UIConfig() {
    const MRG_ConfigManager* config = MRG_Managers::ConfigManager();
    return config ? config->UIConfig.get() : nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> MRG_IOManager::GetBoardItemTextureByName(const std::string& name) const {
    const MRG_UIConfig* config = UIConfig();
    if (!config) return nullptr;
    const std::string* found = nullptr;
    // The search runs on after a match, which is why the last one wins: of a/flower1 and b/flower1
    // it takes b/flower1.
    for (const std::string& path : config->BoardItemTextures()) {
        if (ObjectName(path) == name) found = &path;
    }
    return found ? engine::Sprites::find(*found) : nullptr;
}

void MRG_IOManager::GetBoardItemTextureByName(const std::string& name, engine::SpriteRenderer* spriteRenderer) const {
    if (!spriteRenderer) return;
    // Clearing before the lookup keeps a reused renderer from showing the previous piece when the
    // new one has no picture.
    spriteRenderer->setSprite(nullptr);
    std::shared_ptr<engine::Sprite> sprite = GetBoardItemTextureByName(name);
    if (!sprite) return;
    spriteRenderer->setSprite(std::move(sprite));
    // Reached only with a picture; without one this method leaves the size alone.
    spriteRenderer->size = {1, 1};
}

void MRG_IOManager::GetBoardItemTextureByName(const std::string& name, engine::Image* image) const {
    if (!image) return;
    image->setSprite(nullptr);
    if (std::shared_ptr<engine::Sprite> sprite = GetBoardItemTextureByName(name)) image->setSprite(std::move(sprite));
}

}  // namespace Merge
