/*
 * Gives an image the sprite of the current language. lateUpdate checks each frame until the
 * language configuration is there, then calls Init, which finds the parts, registers with the
 * language manager and applies the first sprite through ChangeSprite.
 */
#include "game/content/LanguageSpriteHandler.h"

#include "engine/core/methods.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

ENGINE_REGISTER(Root, LanguageSpriteHandler, engine::Component)

void LanguageSpriteHandler::lateUpdate() {
    if (_initialized) return;
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    if (!configs || !configs->LanguageConfig()) return;
    Init();
}

void LanguageSpriteHandler::Init() {
    _skinableImage = ROOT_LanguageManager::SkinnedPart(gameObject(), SkinSpriteMethod);
    _image = getComponent<engine::Image>();
    // Kept before ChangeSprite can replace it, as the fallback for languages without a sprite.
    if (engine::Image* image = _image.get()) _originalSprite = image->sprite();
    if (ROOT_LanguageManager* languages = Managers::LanguageManager()) languages->RegisterSpriteHandler(this);
    ChangeSprite();
    _initialized = true;
}

void LanguageSpriteHandler::ChangeSprite() {
    // When a skinned part was found, its method is invoked instead and the image is not set here.
    if (engine::Component* skinned = _skinableImage.get()) {
        engine::Methods::invoke(*skinned, SkinSpriteMethod);
        return;
    }
    engine::Image* image = _image.get();
    if (!image) return;
    const ROOT_LanguageManager* languages = Managers::LanguageManager();
    std::shared_ptr<engine::Sprite> sprite =
        languages ? languages->GetSpriteByType(spriteType, CONSTANTS::LANGUAGE()) : nullptr;
    if (sprite) {
        image->setSprite(std::move(sprite));
    } else if (_originalSprite) {
        // Undoes an earlier language's sprite when the current one has none.
        image->setSprite(_originalSprite);
    }
}

}  // namespace Root
